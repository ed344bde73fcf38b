// The built-in menus.
#include "spreadsheet/model/command_bar.h"

#include <initializer_list>

namespace standin {
namespace {

// A caption that starts with "|" begins a group.
CommandBarPtr Bar(TextView name, std::initializer_list<TextView> captions) {
  // Each call makes new objects, so bars built for one application are not shared with another.
  auto bar = std::make_shared<CommandBar>(CommandBar{.name = Text{name}, .built_in = true});
  for (const TextView caption : captions) {
    // The mark is cut off and kept as a flag: "|挿入(&I)..." becomes the caption "挿入(&I)..." with
    // begin_group set.
    const bool begins_group = caption.starts_with(u'|');
    bar->controls.push_back(
        std::make_shared<Control>(Control{.caption = Text{caption.substr(begins_group ? 1 : 0)},
                                          .built_in = true,
                                          .begin_group = begins_group}));
  }
  return bar;
}

CommandBarPtr SheetTabBar(int version) {
  // From version 12 the menu has an entry for protecting the sheet and none for ungrouping, and
  // its group begins at selecting all sheets instead of at viewing the code.
  if (version >= 12) {
    return Bar(u"Ply", {u"挿入(&I)...", u"削除(&D)", u"名前の変更(&R)", u"移動またはコピー(&M)...",
                        u"コードの表示(&V)", u"シートの保護(&P)...", u"|すべてのシートを選択(&S)"});
  }
  return Bar(u"Ply",
             {u"作業グループ解除(&U)", u"挿入(&I)...", u"削除(&D)", u"名前の変更(&R)",
              u"移動またはコピー(&M)...", u"すべてのシートを選択(&S)", u"|コードの表示(&V)"});
}

}  // namespace

// The names given here are the ones that Application::FindCommandBar matches. Only the sheet tabs'
// menu depends on the version.
std::vector<CommandBarPtr> BuiltInCommandBars(int version) {
  return {
      Bar(u"Worksheet Menu Bar",
          {u"ファイル(&F)", u"編集(&E)", u"表示(&V)", u"挿入(&I)", u"書式(&O)", u"ツール(&T)",
           u"データ(&D)", u"ウィンドウ(&W)", u"ヘルプ(&H)"}),
      Bar(u"Cell", {u"切り取り(&T)", u"コピー(&C)", u"貼り付け(&P)", u"|挿入(&I)...",
                    u"削除(&D)...", u"数式と値のクリア(&N)", u"|セルの書式設定(&F)..."}),
      Bar(u"Shapes", {u"切り取り(&T)", u"コピー(&C)", u"貼り付け(&P)", u"|グループ化(&G)",
                      u"順序(&R)", u"|オブジェクトの書式設定(&O)..."}),
      SheetTabBar(version),
  };
}

}  // namespace standin
