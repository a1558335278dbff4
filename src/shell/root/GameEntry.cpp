#include "shell/root/GameEntry.h"

#include "core/GameElement.h"
#include "engine/Log.h"
#include "shell/root/Game.h"

void GameEntry::StartGame(Game* game) {
    if (current_) {
        engine::Log::Error("why startGame again??");
        return;
    }
    if (!game) engine::Log::Error("game is null");
    current_ = game;
    // Game elements without an owner of their own follow the root's pause.
    GameElement::SetDefaultPower(game);
}
