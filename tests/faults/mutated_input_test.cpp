// Damaged data files, tags and cipher texts, given to the commands that read them. A command may
// refuse them with an Error; it may not crash, hang, throw anything else or leave Excel unusable.
//
// The seed is fixed. To search further: faults_tests --gtest_shuffle --gtest_repeat=100
#include "attributes/layer_form.h"
#include "attributes/layers.h"
#include "attributes/preset_editor.h"
#include "attributes/presets.h"
#include "faults/mutator.h"
#include "faults/stray_exceptions.h"
#include "runtime/convert.h"
#include "runtime/cp932.h"
#include "sheets/chart_builder.h"
#include "sheets/holiday_dialog.h"
#include "sheets/holiday_files.h"
#include "support/call.h"
#include "support/lines.h"
#include "support/new_sheet_fixture.h"
#include "support/user.h"
#include "templates/month_dialog.h"
#include "templates/week_dialog.h"
#include "text/cell_cipher.h"
#include "text/cipher.h"
#include "text/edit_dialog.h"
#include "text/phrase_file.h"
#include "text/phrase_input.h"
#include "text/prompt_dialog.h"
#include "text/tree_form.h"
#include "toolbars/key_list_dialog.h"
#include "toolbars/key_presets.h"

namespace tarvelo::test {
namespace {

uint32_t Seed() {
  return GTEST_FLAG_GET(shuffle) ? testing::UnitTest::GetInstance()->random_seed() : 1;
}

// One fresh add-in, with damaged input and a user who agrees to everything.
class Round : public Rig {
 public:
  explicit Round(Mutator& mutator) : mutator_(mutator) {
    display.improvise = true;
    display.expect_handler_errors = true;
  }

  int Below(size_t count) { return static_cast<int>(mutator_.Below(count)); }
  int AnyItem(const forms::ItemList& list) { return Below(static_cast<size_t>(list.Count())); }

  Text Damaged(TextView text) {
    const Text damaged = mutator_.Mutated(Text{text});
    input_ += damaged + u"\n";
    return damaged;
  }

  void DamageOneOf(std::initializer_list<TextView> files) {
    const TextView name = std::data(files)[Below(files.size())];
    const std::string bytes = mutator_.MutatedFile(system.files.Peek(DataPath(name)));
    system.files.Put(DataPath(name), bytes);
    input_ += name + (u":\n" + FromCp932(bytes));
  }

  void Try(const std::function<void()>& command) {
    CarryOn(command);
    EXPECT_THAT(TakeStrayExceptions(), testing::IsEmpty()) << ToUtf8(input_);
    EXPECT_TRUE(ExcelIsUsable()) << ToUtf8(input_);
  }

  void TryMethod(std::string_view method) {
    Try([&] { Call(session, method); });
  }

  void StartUp() { TryMethod("RGMenuListSetting.ArrowListMenuSetting"); }

  // The name is the picker's answer.
  void DrawLine(TextView name = u"掘削") {
    services.text.Advanced_Input_Form_Show = [this, phrase = Text{name}](bool) {
      WillAcceptPrompts();
      session.NowMode = Utility_Interactive_Expand(session, phrase);
    };
    Try([&] { ClickLine(*this, {{8, 2}, {5, 3}, {7, 9}}); });
  }

  void WillAcceptPrompts() {
    display.WhenModal<InteractiveForm>([](auto& prompts) { user::Click(prompts.Command1); });
  }

 private:
  Mutator& mutator_;
  Text input_;
};

void Play(int rounds, const std::function<void(Round&)>& play) {
  Mutator mutator{Seed()};
  for (int number = 0; number < rounds && !testing::Test::HasFailure(); ++number) {
    Round round{mutator};
    play(round);
  }
}

TEST(MutatedInput, Presets) {
  Play(40, [](Round& round) {
    Session& session = round.session;
    const PresetTable built_in = Zokusei_ListLoad(session);
    const ZokuseiRecord& preset = built_in[static_cast<size_t>(round.Below(built_in.size()))];
    WritePresetFile(session, {&preset, 1});
    // Without its header the file counts as one with the old colour numbers.
    const TextView name = u"トリメアライン属性.txt";
    if (round.Below(3) != 0) round.PutDataFile(name, preset.Format());
    round.DamageOneOf({name});

    round.StartUp();
    round.Try([&] { Call(session, "One_Click.LoadProperty", 0); });
    round.DrawLine();
    round.Try([&] { Zokusei_LayerRename(session, u"画層1", u"躯体"); });
    round.TryMethod("Func.ShortCut_ReNew");
    round.TryMethod("Func.NetWork_form");

    session.The<LoadedPresets>() = {Zokusei_ListLoad(session), 0};
    if (session.The<LoadedPresets>().ZokuseiTable.empty()) return;
    round.display.WhenModal<Zksi_CHG>([](auto& editor) { user::Click(editor.Command1); });
    round.Try([&] { session.The<Zksi_CHG>().ShowModal(); });
  });
}

TEST(MutatedInput, FunctionKeys) {
  Play(10, [](Round& round) {
    const TextView name = u"ファンクションキーリスト.txt";
    round.PutDataFile(name, u"F1:0\r\nF2:999\r\nF3:5\r\n");
    round.DamageOneOf({name});

    round.StartUp();
    const int key = 1 + round.Below(3);
    round.Try([&] { FunctionKeyHelp(round.session, key); });
    round.Try([&] { Zokusei_FKeyRecall(round.session, key); });
    round.Try([&] { Zokusei_FKeyRegister(round.session, key); });
    round.display.WhenModal<IppatsuList>(
        [](IppatsuList& list) { user::Click(list.kaijyo[IppatsuList::kReleaseAll]); });
    round.Try([&] { ShowKeyList(round.session); });
  });
}

TEST(MutatedInput, Layers) {
  Play(20, [](Round& round) {
    Session& session = round.session;
    LineSet_Layer(session, ReadLayerFile(session).front().name);
    round.DamageOneOf({u"トリメア画層リスト.txt"});

    round.StartUp();
    round.DrawLine();
    round.Try([&] { Layer_Visible_Apply(session); });
    round.display.AnswerInput(u"躯体");
    round.display.WhenModal<LayerForm>([&](LayerForm& dialog) {
      if (dialog.ListLayer.Count() > 0) {
        user::ToggleTick(dialog.ListLayer, round.AnyItem(dialog.ListLayer));
      }
      user::Click(dialog.Command2);
      user::Down(dialog.SB);
      user::Click(dialog.DeleteCommand);
      user::Click(dialog.OKButton);
    });
    round.TryMethod("Func.Layer_Show");
  });
}

TEST(MutatedInput, Phrases) {
  Play(40, [](Round& round) {
    round.PutDataFile(PhraseFile::kName,
                      u"# メモ\r\n躯体\\鉄骨￥建方｜<色赤>第<%何節@1>節<BR>本締め|\r\n"
                      u"躯体\\型枠\\建込|解体\r\n仮設\\足場\r\n");
    round.DamageOneOf({PhraseFile::kName});

    round.display.WhenModal<Dialog1>([](Dialog1& dialog) {
      user::Fill(dialog.Text1, u"追加");
      user::Click(dialog.OKButton);
    });
    round.WillAcceptPrompts();
    round.display.WhenModal<TreeForm>([&](TreeForm& picker) {
      const auto& nodes = picker.TreeView1.Nodes();
      if (nodes.empty()) return;
      user::Choose(picker.TreeView1, nodes[static_cast<size_t>(round.Below(nodes.size()))].key);
      user::Click(picker.ListDataAdd);
      if (picker.ListBox1.Count() == 0) return;
      user::DoubleClick(picker.ListBox1, round.AnyItem(picker.ListBox1));
    });
    round.Try([&] { Moji_Input_To_Cell(round.session); });
    round.Try([&] { UnloadPhrasePicker(round.session); });
  });
}

TEST(MutatedInput, HolidayFiles) {
  Play(20, [](Round& round) {
    Session& session = round.session;
    InstallFlagPictures(round);
    Holiday_INI_Load(session);
    round.DamageOneOf({u"土日設定.ini", u"祭日設定.ini", u"特休設定.ini"});

    BaseSet_StartDate(session, Date::FromYmd(2027, 1 + round.Below(12), 20));
    BaseSet_CreatSheetColumnCount(session, 31);
    BaseSet_Division(session, 1);
    BaseSet_CreatRowCount(session, 2);
    round.Try([&] { NetworkSheet_Creat(session); });
    round.display.WhenModal<HolidayColor_SETTING>([&](HolidayColor_SETTING& calendar) {
      for (forms::ListBox* list : {&calendar.List1, &calendar.List2}) {
        for (int row = 0; row < list->Count(); ++row) list->SetIndex(row);
      }
      user::Click(calendar.Command3);
    });
    round.Try([&] { ShowHolidayCalendar(session); });
  });
}

template <class Dialog>
void BuildTemplate(Round& round, TemplateKind kind, TextView file) {
  Session& session = round.session;
  INI_DATA_CHEAK_AND_CREATE(session, kind);
  round.DamageOneOf({file, file, u"安全衛生目標.ini"});
  // A month file on its own is one of an older version.
  if (kind == TemplateKind::kMonth && round.Below(4) == 0) {
    round.system.files.Remove(Rig::DataPath(u"週間工程表.ini"));
    round.system.files.Remove(Rig::DataPath(u"安全衛生目標.ini"));
  }
  const int32_t advance = round.Below(2);
  for (const SettingKey& key : {keys::AIK, keys::AIMK, keys::AIKW, keys::AIMKW}) {
    SaveSetting(session, key, ToText(advance));
  }
  round.display.WhenModal<Dialog>([](Dialog& dialog) { user::Click(dialog.Command1); });
  round.Try([&] { session.The<Dialog>().Open(); });
}

TEST(MutatedInput, TemplateFiles) {
  Play(10, [](Round& round) {
    BuildTemplate<HINAGATA_Month>(round, TemplateKind::kMonth, u"月間工程表.ini");
  });
  Play(10, [](Round& round) {
    BuildTemplate<HINAGATA_Week>(round, TemplateKind::kWeek, u"週間工程表.ini");
  });
}

TEST(MutatedInput, ColorAndPromptTags) {
  Play(60, [](Round& round) {
    BaseSet_Cell_OR_TBOX(round.session, round.Below(2));
    round.DrawLine(round.Damaged(u"<色赤>第<%何節@1>節<BR><色FF8000>建方<%数量＠><色青>t"));

    // Renaming reads the colours back into tags.
    const auto& shapes = round.host.ActiveSheet().shapes.All();
    if (shapes.empty()) return;
    round.host.Model().SelectShapes({shapes.front()});
    round.display.WhenModal<Dialog1>([&](Dialog1& dialog) {
      user::Fill(dialog.Text1, round.Damaged(dialog.Text1.Value()));
      user::Click(dialog.OKButton);
    });
    round.WillAcceptPrompts();
    round.TryMethod("Func.KouteiMeishoTEIGI");
  });
}

TEST(MutatedInput, CipherTexts) {
  constexpr int32_t kCells = 30;
  constexpr TextView kPassword = u"現場";
  constexpr TextView kPayload = u"#,##0\x0F=1000000+1";
  cipher::Crypton crypton{kPassword};
  Play(20, [&](Round& round) {
    standin::Sheet& sheet = round.host.ActiveSheet();
    for (int32_t row = 1; row <= kCells; ++row) {
      const auto script = row % 2 ? cipher::Script::kKanji : cipher::Script::kLettersAndDigits;
      sheet.Enter(row, 1, u"'" + round.Damaged(crypton.Ango_Encode(kPayload, script, u"ab")));
    }
    // Damage to a cipher text seldom gets past the password check, so one is damaged within.
    sheet.Enter(kCells, 2, crypton.Ango_Encode(round.Damaged(kPayload), cipher::Script::kKanji));
    sheet.selection.areas = {{1, 1, kCells, 2}};
    round.display.AnswerInput(Text{kPassword});
    round.Try([&] { Utility_Cell_Ango_Kaidoku(round.session, /*encrypt=*/false); });
  });
}

}  // namespace
}  // namespace tarvelo::test
