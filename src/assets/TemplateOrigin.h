#pragma once
// Marks the root of a scene object tree made from an object template, so
// that the tree (or any object in it) can be copied later from the same
// template. Sub-trees copied once are kept as templates of their own.
#include <map>
#include <memory>

#include "engine/Component.h"

namespace toolkit {
class Template;
}

class TemplateOrigin : public engine::Component {
public:
    TemplateOrigin() { WantHooks(0); }

    std::shared_ptr<const toolkit::Template> source;
    // Templates of the sub-trees by node index, made on first copy.
    std::map<int, std::shared_ptr<toolkit::Template>> subTemplates;
};
