#pragma once
// The draw and hit lists of one moment of the scene: every active panel
// with the widgets it draws (in order), and every active box collider below a
// panel with its place in the drawing order. Built by walking down from the
// top panels; valid until something in the scene changes.
#include <SDL.h>

#include <climits>
#include <glm/glm.hpp>
#include <optional>
#include <vector>

#include "engine/Handle.h"
#include "toolkit/UICamera.h"

namespace engine {
class BoxCollider;
class GameObject;
}  // namespace engine

namespace toolkit {

class DrawQueue;
class Panel;
class ImageCache;
class Widget;
struct DrawStats;

class DrawList {
public:
    void Build(const std::vector<Panel*>& panels);
    // Queues what `camera` sees; the caller draws the queue.
    void Draw(SDL_Renderer* renderer, const UICamera& camera, DrawQueue& queue, DrawStats& stats, ImageCache* cache);
    // The topmost target under `screen` that `camera` sees, if any.
    std::optional<UIHit> HitTest(glm::vec2 screen, UICamera& camera);
    std::size_t targetCount() const { return targets_.size(); }

private:
    struct Item {
        Widget* widget;
        glm::mat4 world;
        float alpha;  // of everything above the widget
        int order;
    };
    struct Batch {
        Panel* panel;
        glm::mat4 world;
        unsigned layerBit;
        int depth;
        int order;
        int parent;      // enclosing batch, -1 for a top panel
        bool clips;
        glm::vec4 clip;  // xMin, yMin, xMax, yMax in the panel's space
        std::vector<Item> items;
    };
    struct Target {
        engine::Handle<engine::BoxCollider> collider;
        engine::GameObject* object;
        glm::mat4 world;
        unsigned layerBit;
        int batch;
        int widgetDepth;
        int order;
    };
    struct ScreenTarget {
        glm::vec2 quad[4];
        SDL_FRect box;
    };

    void Visit(engine::GameObject* go, const glm::mat4& parentWorld, float alpha, int batch, bool panelRoot);
    int AddBatch(Panel* panel, const glm::mat4& world, int parent);
    // Screen clip of each batch for a camera matrix (w == 0: empty).
    void ComputeClips(const glm::mat4& toScreen, glm::vec2 screen, std::vector<SDL_Rect>& clips) const;
    void PrepareHits(UICamera& camera);

    std::vector<Batch> batches_;
    std::vector<std::vector<Item>> spareItems_;  // emptied item lists of the last build, for the next
    std::vector<int> drawOrder_;  // batch indices by depth, then tree order
    std::vector<int> rank_;       // position of each batch in drawOrder_
    std::vector<Target> targets_;
    int nextOrder_ = 0;
    unsigned generation_ = 0;

    // Screen-space hit data for the camera it was last prepared for.
    const UICamera* hitCamera_ = nullptr;
    glm::mat4 hitMatrix_{0.0f};
    unsigned hitGeneration_ = ~0u;
    std::vector<ScreenTarget> screenTargets_;
    std::vector<SDL_Rect> hitClips_;
};

}  // namespace toolkit
