// Whichever single call to Excel fails, the commands that change drawn lines lose nothing that they
// were not asked to change, and say when they could not do their work.
#include <algorithm>
#include <functional>
#include <set>

#include "attributes/layer_form.h"
#include "core/settings.h"
#include "drawing/history.h"
#include "redraw/history_dialog.h"
#include "support/call.h"
#include "support/failing_calls.h"
#include "support/lines.h"
#include "support/user.h"
#include "text/edit_dialog.h"

namespace tarvelo::test {
namespace {

// Three drawn lines on two layers: named in a cell, in a box, and in a cell.
struct DrawnLines : Rig {
  DrawnLines() {
    // A failure may come before the dialog or question that a command expects.
    display.improvise = true;
    display.expect_handler_errors = true;
    session.WorkDaysMode = true;
    PutDataFile(u"トリメア画層リスト.txt", u"1,躯体\r\n1,設備\r\n0,仮設\r\n");
    Draw(u"躯体", u"掘削", 5, /*in_box=*/false);
    Draw(u"躯体", u"型枠", 8, /*in_box=*/true);
    Draw(u"設備", u"配管", 11, /*in_box=*/false);
  }

  void Draw(TextView layer, TextView name, int32_t row, bool in_box) {
    services.toolbar.CurrentLayer = [text = Text{layer}] { return text; };
    services.text.Advanced_Input_Form_Show = [this, text = Text{name}](bool) {
      session.NowMode = text;
    };
    BaseSet_Cell_OR_TBOX(session, in_box ? 1 : 0);
    ClickLine(*this, {{row, 3}, {row, 3}, {row, 6}});
  }

  std::vector<Rireki_Row> Lines() {
    const auto history = OpenHistory(session, IfMissing::kLeave);
    return history ? history->ReadAll() : std::vector<Rireki_Row>{};
  }

  void Select(std::initializer_list<size_t> lines) {
    const std::vector<Rireki_Row> rows = Lines();
    std::vector<standin::ShapePtr> groups;
    for (const size_t line : lines)
      groups.push_back(host.ActiveSheet().shapes.Find(rows[line].group));
    host.Model().SelectShapes(groups);
  }

  // The book, the mark of a line to be replaced, and how each line is drawn.
  std::vector<Text> Facts() {
    std::vector<Text> facts = BookContents(*this);
    facts.push_back(u"marked " + BaseGet_ReDrawMSG(session));
    for (const standin::ShapePtr& shape : host.ActiveSheet().shapes.All()) {
      for (const standin::Shape* part : shape->Leaves()) {
        facts.push_back(shape->name + u" dashes " + ToText(part->line.dash_style));
      }
    }
    return facts;
  }

  // The shapes of the chart that no row of its history names.
  std::vector<Text> Unrecorded() {
    std::set<Text> recorded;
    for (const Rireki_Row& line : Lines()) recorded.insert({line.group, line.text_box});
    std::vector<Text> unrecorded;
    for (const standin::ShapePtr& shape : host.ActiveSheet().shapes.All()) {
      if (!recorded.contains(shape->name)) unrecorded.push_back(shape->name);
    }
    return unrecorded;
  }
};

void Rename(DrawnLines& lines, size_t line, TextView typed) {
  lines.Select({line});
  lines.display.WhenModal<Dialog1>([typed = Text{typed}](Dialog1& dialog) {
    user::Fill(dialog.Text1, typed);
    user::Click(dialog.OKButton);
  });
}

void InLinesDialog(DrawnLines& lines, std::function<void(History&)> play) {
  lines.display.WhenModal<History>(std::move(play));
}

struct LineCommand {
  const char* what;
  // Plays the user's part beforehand.
  std::function<void(DrawnLines&)> prepare;
  const char* method;
  // The titles under which the command may say that it failed.
  std::vector<Text> failure_titles{u"エラー"};
};

const LineCommand kLineCommands[] = {
    {"renaming a line in its box", [](DrawnLines& lines) { Rename(lines, 1, u"型枠<BR>解体"); },
     "Func.KouteiMeishoTEIGI"},
    {"moving a name from its cell into a box",
     [](DrawnLines& lines) { Rename(lines, 0, u"<色赤>根切り"); }, "Func.KouteiMeishoTEIGI"},
    {"moving lines to a hidden layer",
     [](DrawnLines& lines) {
       lines.Select({0, 2});
       lines.display.WhenModal<LayerForm>([](LayerForm& dialog) {
         user::Choose(dialog.ListLayer, u"仮設");
         user::Click(dialog.OKButton);
       });
     },
     "Func.Change_Layer"},
    {"marking a line for redraw",
     [](DrawnLines& lines) { lines.Select({1}); },
     "Func.AI_SAISAKUZU",
     {u"エラー", u"作業中止"}},
    {"deleting the selected lines",
     [](DrawnLines& lines) {
       InLinesDialog(lines, [](History& dialog) {
         user::Choose(dialog.HSList, 0);
         user::Choose(dialog.HSList, 2);
         user::Click(dialog.OK);
       });
     },
     "Func.HistryShow",
     {u"エラー"}},
    {"deleting all lines",
     [](DrawnLines& lines) {
       lines.display.Answer(true);
       InLinesDialog(lines, [](History& dialog) { user::Click(dialog.CommandButton1); });
     },
     "Func.HistryShow",
     {u"エラー"}},
};

TEST(LineCommandFaults, NothingIsLostBeyondTheChangeAndNoFailureIsSilent) {
  for (const LineCommand& command : kLineCommands) {
    SCOPED_TRACE(command.what);
    const auto run = [&](DrawnLines& lines) { Call(lines.session, command.method); };
    DrawnLines sound;
    const std::vector<Text> before = sound.Facts();
    command.prepare(sound);
    run(sound);
    const std::vector<Text> after = sound.Facts();
    ASSERT_NE(after, before);
    const int32_t count = sound.session.HistLastRow;
    std::vector<Text> kept;
    std::ranges::set_intersection(std::set(before.begin(), before.end()),
                                  std::set(after.begin(), after.end()), std::back_inserter(kept));

    FailEachCall<DrawnLines>(command.prepare, run, [&](DrawnLines& lines, auto act) {
      EXPECT_EQ(act(), std::nullopt);
      const int32_t counted = lines.session.HistLastRow;
      const std::vector<Text> facts = lines.Facts();
      const std::set<Text> left{facts.begin(), facts.end()};
      for (const Text& fact : kept) EXPECT_TRUE(left.contains(fact)) << "lost: " << ToUtf8(fact);
      for (const Text& fact : facts) {
        EXPECT_TRUE(std::ranges::count(before, fact) + std::ranges::count(after, fact) > 0)
            << "made: " << ToUtf8(fact);
      }
      EXPECT_THAT(lines.Unrecorded(), testing::IsEmpty());

      std::vector<forms::MessageRequest> told;
      for (const forms::MessageRequest& message : lines.display.messages) {
        if (!std::ranges::count(sound.display.messages, message)) told.push_back(message);
      }
      EXPECT_LE(told.size(), 1U);
      // A count of lines that a failure has left behind misleads the next command.
      const bool as_asked = facts == after && counted == count;
      if (!as_asked) {
        ASSERT_EQ(told.size(), 1U) << "a failure that changed the outcome was not shown";
        EXPECT_THAT(command.failure_titles, testing::Contains(told[0].title));
      }
    });
  }
}

}  // namespace
}  // namespace tarvelo::test
