/*
 * Builds message boxes from one template and sets them up as a toast, a one-button box or a
 * two-button box. Each variant calls Create for the bare box, fills in its texts and switches on
 * only the parts it needs. Buttons go through BindButton, which ties a click to the caller's
 * action and the end of the box, while a toast is given a timed destruction instead.
 */
#include "ui/overlay/CgMessagerBox.h"

#include "assets/AssetManager.h"
#include "assets/pools/AutoDestroy.h"
#include "data/table/TableExtends.h"
#include "engine/Engine.h"
#include "ui/UITypes.h"

std::string CgMessagerBox::LoadPath() { return TableExtends::driver().MsgBox_Path(); }

CgMessagerBox* CgMessagerBox::Create() {
    UITypes::Register();
    engine::GameObject* go = AssetManager::LoadGameObject(LoadPath());
    if (!go) return nullptr;
    go->SetActive(true);
    auto* box = go->GetComponent<CgMessagerBox>();
    // A template without the box component is of no use, so the object just loaded is destroyed
    // rather than left in the scene.
    if (!box) {
        AssetManager::Destroy(go);
        return nullptr;
    }
    if (box->Bg) {
        auto [w, h] = engine::Engine::Get().screenSize();
        // A 1920 by 1080 screen gives a background of 3840 by 2160.
        box->Bg->SetDimensions(w * 2, h * 2);
    }
    return box;
}

CgMessagerBox* CgMessagerBox::CreateNoBtn(const std::string& content, float second) {
    // Checked before Create, so a rejected call leaves no object behind.
    if (content.empty()) return nullptr;
    CgMessagerBox* box = Create();
    if (!box) return nullptr;
    box->type = MsgType::NoBtn;
    box->SetText(box->ContentNoBtn.Get(), content);
    box->SetActive(box->HasBtnWidget.Get(), false);
    box->SetActive(box->NoBtnWidget.Get(), true);
    // Without an AutoDestroy instance the world's own delayed destruction takes over, with the
    // same time.
    if (AutoDestroy* ad = AutoDestroy::inst())
        ad->AddObject(&box->gameObject(), second);
    else
        box->gameObject().world().Destroy(&box->gameObject(), second);
    return box;
}

CgMessagerBox* CgMessagerBox::CreateOneBtn(const std::string& content, const std::string& btnTxt,
                                           Callback<> callBack) {
    if (content.empty()) return nullptr;
    CgMessagerBox* box = Create();
    if (!box) return nullptr;
    box->type = MsgType::OneBtn;
    box->SetText(box->ContentHasBtn.Get(), content);
    box->SetText(box->BtnOneBtnTxt.Get(), btnTxt);
    box->BindButton(box->BtnOneBtn.Get(), std::move(callBack));
    box->SetActive(box->HasBtnWidget.Get(), true);
    box->SetActive(box->NoBtnWidget.Get(), false);
    // Both button layouts live under HasBtnWidget, so the two-button pair is switched off
    // explicitly; CreateTwoBtn does the reverse.
    box->SetActive(box->Btn1.Get(), false);
    box->SetActive(box->Btn2.Get(), false);
    box->SetActive(box->BtnOneBtn.Get(), true);
    return box;
}

CgMessagerBox* CgMessagerBox::CreateTwoBtn(const std::string& content, const std::string& btn1Txt,
                                           Callback<> callBack1, const std::string& btn2Txt, Callback<> callBack2) {
    if (content.empty()) return nullptr;
    CgMessagerBox* box = Create();
    if (!box) return nullptr;
    box->type = MsgType::TwoBtn;
    box->SetText(box->ContentHasBtn.Get(), content);
    box->SetText(box->Btn1Txt.Get(), btn1Txt);
    box->SetText(box->Btn2Txt.Get(), btn2Txt);
    box->BindButton(box->Btn1.Get(), std::move(callBack1));
    box->BindButton(box->Btn2.Get(), std::move(callBack2));
    box->SetActive(box->HasBtnWidget.Get(), true);
    box->SetActive(box->NoBtnWidget.Get(), false);
    box->SetActive(box->Btn1.Get(), true);
    box->SetActive(box->Btn2.Get(), true);
    box->SetActive(box->BtnOneBtn.Get(), false);
    return box;
}

void CgMessagerBox::BindButton(toolkit::Sprite* btn, Callback<> callBack) {
    // The click handler holds a handle, not a plain pointer, so a click after the box is gone does
    // nothing.
    engine::Handle<CgMessagerBox> self(this);
    SetOnClick(
        btn,
        [self, callBack] {
            if (!self) return;
            // Off before the action runs, so the box is already hidden when the action opens
            // something else.
            self->gameObject().SetActive(false);
            callBack();
            // Tested again because the action may itself have destroyed the box.
            if (self) AssetManager::Destroy(&self->gameObject());
        },
        0.5f);
}
