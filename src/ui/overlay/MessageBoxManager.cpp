/*
 * Shows modal boxes one at a time and keeps the requests that have to wait. The public methods
 * pack their arguments into a MessageData and hand it to Show, which queues it while current_ is
 * set and otherwise creates the box and lets Place attach it. Each button's wrapped callback ends
 * in CheckAndShowNext, which frees current_ and feeds the queue back into Show.
 */
#include "ui/overlay/MessageBoxManager.h"

#include "data/settings/LanguageManager.h"
#include "engine/Engine.h"
#include "toolkit/Tweener.h"

MessageBoxManager::MessageBoxManager() : CgUIPanelBase("MessageBoxManager") {
    if (engine::Engine* e = engine::Engine::Current()) {
        if (engine::GameObject* layer = e->world().Find(GetParentName())) SetParentObject(layer);
        fullBg = e->world().Find(std::string(GetParentName()) + "/" + FULL_BG_NAME);
    }
    parent();
    SetActive(fullBg.Get(), false);
}

// Only an exact match is translated; a longer label containing the same character passes through
// unchanged.
std::string MessageBoxManager::LocalFirst(const std::string& txt) {
    if (txt == "是") return LanguageManager::inst().GetTxt("yes", "是");
    if (txt == "好") return LanguageManager::inst().GetTxt("good", "好");
    return txt;
}

std::string MessageBoxManager::LocalSecond(const std::string& txt) {
    if (txt == "不") return LanguageManager::inst().GetTxt("no", "不");
    return txt;
}

// Leaves current_ and the background alone, so a toast neither waits for an open box nor holds up
// the next one.
void MessageBoxManager::ShowMessageBoxNoBtn(const std::string& content, float second) {
    CgMessagerBox* box = CgMessagerBox::CreateNoBtn(content, second);
    if (!box) return;
    if (engine::GameObject* layer = parent()) box->gameObject().SetParent(layer, false);
}

void MessageBoxManager::ShowMessageBoxOneBtn(const std::string& _content, const std::string& _btnTxt,
                                             Callback<> _callBack, bool _isShowMask, int downSecond) {
    // The values follow the field order of MessageData, so moving or inserting a field there means
    // changing each of these lists.
    MessageData d{_content, LocalFirst(_btnTxt), std::move(_callBack), {}, {}, 1, _isShowMask, downSecond, false};
    Show(std::move(d), false);
}

void MessageBoxManager::ShowMessageBoxOneBtnTween(const std::string& _content, const std::string& _btnTxt,
                                                  Callback<> _callBack, bool _isShowMask, int downSecond) {
    MessageData d{_content, LocalFirst(_btnTxt), std::move(_callBack), {}, {}, 1, _isShowMask, downSecond, false};
    Show(std::move(d), true);
}

void MessageBoxManager::ShowMessageBoxTwoBtn(const std::string& _content, const std::string& _btn1Txt,
                                             Callback<> _callBack1, const std::string& _btn2Txt,
                                             Callback<> _callBack2, bool _isShowMask, int downSecond,
                                             bool /*isShowLeft*/) {
    MessageData d{_content, LocalFirst(_btn1Txt), std::move(_callBack1), LocalSecond(_btn2Txt),
                  std::move(_callBack2), 2, _isShowMask, downSecond, false};
    Show(std::move(d), false);
}

void MessageBoxManager::ShowMessageBoxTwoBtnTween(const std::string& _content, const std::string& _btn1Txt,
                                                  Callback<> _callBack1, const std::string& _btn2Txt,
                                                  Callback<> _callBack2, bool _isShowMask, int downSecond,
                                                  bool /*isShowLeft*/) {
    MessageData d{_content, LocalFirst(_btn1Txt), std::move(_callBack1), LocalSecond(_btn2Txt),
                  std::move(_callBack2), 2, _isShowMask, downSecond, false};
    Show(std::move(d), true);
}

void MessageBoxManager::Show(MessageData data, bool tween) {
    if (current_) {
        msgs.push_back(std::move(data));
        return;
    }
    // Each button: the caller's action, the background off, the next request.
    auto answer = [](Callback<> action) -> Callback<> {
        return [action] {
            // The action runs before current_ is reset, so while this box is still alive a request
            // made inside the action joins the end of the queue.
            action();
            MessageBoxManager& m = MessageBoxManager::inst();
            // Must come before the next request is shown, because Place may switch the background
            // on again for that box.
            SetActive(m.fullBg.Get(), false);
            m.CheckAndShowNext();
        };
    };
    CgMessagerBox* box =
        data.type == 2
            ? CgMessagerBox::CreateTwoBtn(data.content, data.btn1Txt, answer(data.callBack1), data.btn2Txt,
                                          answer(data.callBack2))
            : CgMessagerBox::CreateOneBtn(data.content, data.btn1Txt, answer(data.callBack1));
    current_ = box;
    // When no box was created, current_ stays empty and the background is untouched, so the next
    // request can be shown directly.
    if (box) Place(box, data.isShowMask, tween);
}

void MessageBoxManager::Place(CgMessagerBox* box, bool isShowMask, bool tween) {
    if (engine::GameObject* layer = parent()) box->gameObject().SetParent(layer, false);
    SetActive(fullBg.Get(), isShowMask);
    toolkit::Tweener* tw = box->tweener.Get();
    if (!tw) return;
    if (tween) {
        tw->SetEnabled(true);
        tw->ResetToBeginning();
        tw->PlayForward();
    } else {
        // No animation will run in this case, so the full scale is set directly and the tweener is
        // disabled.
        tw->gameObject().transform().SetLocalScale(glm::vec3(1));
        tw->SetEnabled(false);
    }
}

void MessageBoxManager::CheckAndShowNext() {
    // Has to come first: with current_ still set, Show would move the request to the back of the
    // queue and no new box would appear.
    current_.Reset();
    while (!msgs.empty()) {
        std::optional<MessageData> next = std::move(msgs.front());
        // The entry leaves the queue before Show runs, so a request that yields no box is dropped
        // and not tried again.
        msgs.pop_front();
        if (!next) continue;
        Show(std::move(*next), false);
        // A request that could not be shown (empty content) gives way to the next one.
        if (current_) return;
    }
}
