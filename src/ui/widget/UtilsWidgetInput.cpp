// Tweens, input binding and position conversions of UtilsWidget.
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "toolkit/EventListener.h"
#include "toolkit/Tweener.h"
#include "toolkit/UICamera.h"
#include "toolkit/UISystem.h"
#include "ui/root/AllUIManager.h"
#include "ui/root/CgUIConfig.h"
#include "ui/widget/CgButton.h"
#include "ui/widget/UtilsWidget.h"

void UtilsWidget::SetTweenOnFinishToNull(toolkit::Tweener* tw) { SetTweenOnFinish(tw, nullEvent()); }

void UtilsWidget::SetTweenOnFinish(toolkit::Tweener* tw, Callback<> callBack) {
    if (!engine::IsLive(tw)) return;
    // The lambda holds its own copy of the callback, so the caller's object need not outlive the
    // tween.
    tw->onFinished.Set([callBack] { callBack(); });
}

void UtilsWidget::PlayTweenResetBegine(toolkit::Tweener* tw, bool isBack) {
    if (!engine::IsLive(tw)) return;
    tw->SetEnabled(true);
    // The reset comes before the direction is passed to Play. PlayTween makes the same calls in
    // the opposite order, so the two are not interchangeable when the direction changes.
    tw->ResetToBeginning();
    tw->Play(!isBack);
}

void UtilsWidget::PlayTween(toolkit::Tweener* tw, bool isBack) {
    if (!engine::IsLive(tw)) return;
    tw->SetEnabled(true);
    tw->Play(!isBack);
    // Resets after Play, so the direction just requested is already in force when the tween goes
    // back to its beginning.
    tw->ResetToBeginning();
}

void UtilsWidget::StopTween(toolkit::Tweener* tw, bool isResetToBegin) {
    if (!engine::IsLive(tw)) return;
    // Without isResetToBegin the tween is only disabled, with no reset of what it has done so far.
    if (isResetToBegin) tw->ResetToBeginning();
    tw->SetEnabled(false);
}

void UtilsWidget::PlayTweens(const std::vector<toolkit::Tweener*>& tws) {
    // Missing entries in the list are harmless, because PlayTweenResetBegine checks each tween
    // itself.
    for (toolkit::Tweener* tw : tws) PlayTweenResetBegine(tw, false);
}

void UtilsWidget::SetOnClick(engine::BoxCollider* collider, Callback<engine::GameObject*> action, EventType type,
                             bool IsUI, float clickCd) {
    if (!engine::IsLive(collider)) return;
    // Repeated calls share one CgButton per object. With EventType::Add, binding twice leaves two
    // actions on it; with EventType::Set, the earlier ones are cleared and only the new action
    // remains.
    auto* button = collider->gameObject().GetOrAddComponent<CgButton>();
    button->Init(false, IsUI);
    if (type == EventType::Set) button->OnClick.Clear();
    button->OnClick.Add(std::move(action));
    // The delay belongs to the button and not to this action, so it also concerns actions added by
    // earlier calls.
    button->SetCdSecond(clickCd);
}

void UtilsWidget::SetOnPress(engine::BoxCollider* collider, Callback<engine::GameObject*, bool> action,
                             EventType type, bool IsUI, float /*clickCd*/) {
    // Press handlers live on the same CgButton as click handlers, but in their own list, so
    // EventType::Set here leaves OnClick alone. The clickCd argument has no effect on presses.
    if (!engine::IsLive(collider)) return;
    auto* button = collider->gameObject().GetOrAddComponent<CgButton>();
    button->Init(false, IsUI);
    if (type == EventType::Set) button->OnPress.Clear();
    button->OnPress.Add(std::move(action));
}

void UtilsWidget::BindDrag(engine::GameObject* go, Callback<engine::GameObject*, glm::vec2> start,
                           Callback<engine::GameObject*, glm::vec2> draging, Callback<engine::GameObject*> end) {
    auto* listener = toolkit::EventListener::Get(go);
    if (!listener) return;
    // The drag start event carries no position, so the pointer's position is read from UICamera at
    // the moment the event fires.
    listener->onDragStart.Set([start](engine::GameObject* g) { start(g, toolkit::UICamera::lastEventPosition()); });
    listener->onDrag.Set([draging](engine::GameObject* g, glm::vec2 d) { draging(g, d); });
    listener->onDragEnd.Set([end](engine::GameObject* g) { end(g); });
}

glm::vec3 UtilsWidget::PositionWhereScreenToWidget(glm::vec2 screen) {
    toolkit::UICamera* cam = toolkit::UICamera::currentCamera();
    // Without a current camera the answer is the origin, which a caller cannot tell apart from a
    // real hit at the origin.
    return cam ? cam->ScreenToWorld(screen) : glm::vec3(0);
}

glm::vec3 UtilsWidget::PositionWhereWidgetToScreen(const glm::vec3& world) {
    toolkit::UICamera* cam = toolkit::UICamera::currentCamera();
    return cam ? glm::vec3(cam->WorldToScreen(world), 0) : glm::vec3(0);
}

glm::vec3 UtilsWidget::LocalPositionWhereWidgetToScreen(const glm::vec3& local) {
    float sx = getRootScale(GetUIRoot()).x;
    return PositionWhereWidgetToScreen(sx != 0 ? local / sx : local);
}

toolkit::UICamera* UtilsWidget::getCurrentCamera() {
    // Tries the current event camera, then the one of AllUIManager, then the first registered
    // camera. The result is null when all three are absent, so callers must check it.
    if (toolkit::UICamera* cam = toolkit::UICamera::currentCamera()) return cam;
    if (toolkit::UICamera* cam = AllUIManager::getUICamera()) return cam;
    const auto& cams = toolkit::UISystem::Get().cameras();
    return cams.empty() ? nullptr : cams.front();
}

glm::vec3 UtilsWidget::PositionWhereWidgetToWorld(const glm::vec3& ui) {
    toolkit::UICamera* cam = getCurrentCamera();
    engine::Camera* main = engine::Camera::main();
    if (!cam || !main) return glm::vec3(0);
    // Screen pixels are the common ground of the two cameras: the UI camera projects the point to
    // the screen and the main camera takes it back into the scene. Only x and y survive the first
    // step, so the depth of the UI point is lost.
    return main->ScreenToWorldPoint(cam->WorldToScreen(ui));
}

glm::vec3 UtilsWidget::PositionWhereWorldToWidget(const glm::vec3& world) {
    toolkit::UICamera* cam = getCurrentCamera();
    engine::Camera* main = engine::Camera::main();
    if (!cam || !main) return glm::vec3(0);
    // The reverse route of PositionWhereWidgetToWorld: the main camera projects first, then the UI
    // camera converts the screen point.
    return cam->ScreenToWorld(main->WorldToScreenPoint(world));
}
