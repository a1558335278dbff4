/*
 * Answers questions about the UI root, asking AllUIManager for it and keeping only the inverse
 * scale.
 */
#include "ui/root/CgUIConfig.h"

#include "engine/GameObject.h"
#include "toolkit/UIRoot.h"
#include "ui/root/AllUIManager.h"

float CgUIConfig::TransFormScale() {
    if (transform_scale < 0) {
        toolkit::UIRoot* root = AllUIManager::getRoot();
        float x = root ? root->transform().localScale().x : 1.0f;
        // A root scale of 0.01 gives 100; a zero scale yields 1 instead of a division by zero.
        transform_scale = x != 0 ? 1.0f / x : 1.0f;
    }
    return transform_scale;
}

engine::GameObject* CgUIConfig::AllUI() {
    toolkit::UIRoot* root = AllUIManager::getRoot();
    return root ? &root->gameObject() : nullptr;
}
