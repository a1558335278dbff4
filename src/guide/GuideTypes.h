#pragma once
// Makes the tutorial overlay's component known to object templates. Calling
// again does nothing.
class GuideTypes {
public:
    static void Register();
};
