#pragma once
// Registers the parent center's component types (and those of the layers its
// templates use) for object templates.
class ParentTypes {
public:
    static void Register();
};
