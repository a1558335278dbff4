/*
 * Holds the opening prompt of each game as one fixed table, which SpokenLines walks to make three
 * spoken lines per row. Mandarin comes in two forms: the text shown, and an optional pinyin
 * spelling that replaces it for the voice alone.
 */
#include "audio/GamePrompts.h"

namespace assetgen {

// Built on the first call and shared after that, so the reference stays good for the rest of the
// run. Ids and file names follow a row's gameType, not its place in the table, so rows may be
// reordered but a type must not repeat.
const std::vector<GamePrompt>& GamePrompts() {
  // 数 (count, shu3) and 弹 (play, tan2) are read as shu4 and dan4 from the
  // characters, so those lines are spelled out for the voice.
  static const std::vector<GamePrompt> prompts{
      {0, "识水果", "点一点水果，听听它的名字", nullptr, "撳一撳生果", "Tap a fruit to hear its name."},
      {1, "找相同", "找出两个一样的", nullptr, "搵出兩個一樣嘅", "Find two that are the same."},
      {2, "拖水果", "把水果拖到它的影子上", nullptr, "拖生果去佢嘅影度", "Drag each fruit onto its shadow."},
      {3, "考记忆", "翻开卡片，找出两张一样的", nullptr, "揭開啲卡，搵出兩張一樣嘅",
       "Turn the cards over and find a pair."},
      {4, "水果棋", "把三个一样的水果连成一排", nullptr, "三個一樣嘅生果連成一行", "Put three fruits in a row."},
      {5, "识数字", "点一点数字，听听怎么读", nullptr, "撳一撳數字", "Tap a number to hear it."},
      {6, "数手指", "数一数，有几根手指", "shu3 yi4 shu3, you3 ji3 gen1 shou3 zhi3", "有幾多隻手指呀",
       "How many fingers can you count?"},
      {7, "数字连线", "按顺序把数字连起来", nullptr, "跟住次序連埋啲數字", "Join the dots in order."},
      {8, "中间数", "找出中间的数字", nullptr, "搵出中間嘅數字", "Find the number in the middle."},
      {9, "学加法", "加一加，一共有几个", nullptr, "加埋一齊有幾多個", "Add them up. How many in all?"},
      {10, "学减法", "减一减，还剩几个", nullptr, "減咗之後仲剩幾多個", "Take some away. How many are left?"},
      {11, "数字拼图", "把数字拖到一样的数字上", nullptr, "拖數字去一樣嘅位置", "Drag each number onto its match."},
      {12, "数糖果", "数一数，有几颗糖果", "shu3 yi4 shu3, you3 ji3 ke1 tang2 guo3", "有幾多粒糖呀",
       "How many candies can you count?"},
      {13, "弹钢琴", "弹一弹钢琴吧", "tan2 yi4 tan2 gang1 qin2 ba", "嚟玩鋼琴啦", "Let's play the piano!"},
      {14, "敲木琴", "敲一敲木琴吧", nullptr, "嚟敲木琴啦", "Let's play the xylophone!"},
  };
  return prompts;
}

}  // namespace assetgen
