#pragma once
// The window of shape chess: the 3 x 3 board, the two players' fruit
// pictures with a marker on the player to move, a picture chooser, a swap
// button and the end message that offers a new game. With `isAI` the
// computer plays player 2 (a gentle player, see SharpChessComputer); a
// switch in the window turns it on and off, and the choice is stored.
//
// Taps on the board are ignored once a game has ended (while its end
// message is up) and while the computer is to move.
#include <memory>
#include <vector>

#include "games/chess/FruitSharpChessPlayersData.h"
#include "games/chess/SharpChessGame.h"
#include "games/chess/SharpChessGameController.h"
#include "games/chess/SharpChessWindowAutoProduceCode.h"

class CgListView;

class SharpChessWindow : public SharpChessWindowAutoProduceCode {
public:
    static constexpr int kPictureCount = 20;
    static constexpr float kComputerDelaySeconds = 0.8f;
    static constexpr const char* kExitText = "是否退出游戏?";
    static constexpr const char* kWinText = "恭喜玩家[c][ff0000][{0}][-][/c]获得胜利,是否重新开始?";
    static constexpr const char* kDrawText = "双方都很棒哦,这局打成平手,是否重新开始?";
    static constexpr const char* kComputerName = "小橡果";
    static constexpr const char* kPlayer2Name = "玩家2";
    // Product name + this suffix: the stored computer-player switch.
    static constexpr const char* kAISuffix = "_chessAI";
    static std::string AIKey();
    // The stored switch (off when nothing is stored).
    static bool StoredAI();

    static SharpChessWindow* inst();

    SharpChessWindow();
    ~SharpChessWindow() override;

    std::unique_ptr<CgListView> list_chessZone;
    std::unique_ptr<CgListView> list_icons;
    std::unique_ptr<SharpChessGame> game;
    std::unique_ptr<SharpChessGameController> ctrl;
    std::unique_ptr<FruitSharpChessPlayersData> playerData;
    bool isAI = false;
    int curSetPid = 1;
    std::vector<int> nullData;

    void SetDataAndShow(bool ai);
    void init() override;
    void OnShow() override;
    void OnHide() override;
    void Replay();
    void ShowIcons(int player);
    void hideSetIcon();
    void FlashPlayIcon();
    // Turns the computer player on or off and stores the choice.
    void SetAI(bool ai);
    // The end message as the box shows it (the toolkit's labels draw no
    // colour markup, so the tags are taken out).
    static std::string EndMessage(int player, int winnerPicture);
    static std::string StripColourMarkup(const std::string& text);
    bool IsComputerThinking() const { return computerPending_; }
    void DoDestroy() override;

private:
    void OnClickCell(int index);
    void OnChangeIcon(int pid);
    void OnOver(int player);
    void RedrawBoard();
    void ShowPictures();
    void ScheduleComputer();
    void CancelComputer();
    void ComputerMove();
    bool IsComputersTurn() const;

    bool computerPending_ = false;
    static inline engine::Handle<SharpChessWindow> inst_;
};
