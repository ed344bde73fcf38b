// The table of public methods: arguments, accessors and lists.
#include "addin/lifecycle.h"
#include "addin/signatures.h"
#include "forms/form.h"
#include "runtime/object.h"
#include "support/call.h"
#include "support/fixture.h"

namespace tarvelo::test {
namespace {

using testing::ElementsAre;

class PublicMethods : public Fixture {
 protected:
  int32_t Failure(std::string_view method, auto&&... values) {
    return ErrorOf([&] { Call(session, method, values...); });
  }
};

class Cell : public Object {
 public:
  // The empty member name asks for the default value, 3, which a conversion to a number has to
  // use. Another member would give 0, so a wrong request would show in the stored setting.
  Variant Get(std::string_view member, Arguments) override { return member.empty() ? 3 : 0; }
  void Put(std::string_view, Arguments, const Variant&) override {}
  Text TypeName() override { return u"Range"; }
};

TEST(MethodTable, KeepsEachClassInOneRunOfRows) {
  size_t rows = 0;
  for (const auto& type : automation::kClasses) rows += type.Methods().size();
  // Each class reports its own run of rows in the table, so the sum would not match if the rows of
  // one class were split by those of another.
  EXPECT_EQ(rows, std::size(automation::kMethods));
  EXPECT_EQ(rows, 101U);
}

TEST_F(PublicMethods, AccessorsReachTheirKeys) {
  const std::pair<std::string, SettingKey> accessors[] = {
      {"RGLINE.LineWeight", keys::LineWeight},
      {"RGLINE.StartPonit_Kakudo", keys::Kakudo},
      {"RGLINE.FinishPonit_Kakudo", keys::FinishKakudo},
      {"RGLINE.LineNumLine", keys::LineNumLine},
      {"RGLINE.LineStyleLine", keys::LineStyleLine},
      {"RGLINE.Line_Yohaku", keys::Line_Yohaku},
      {"RGSetting.ArrowStartLength", keys::ArrowStartLength},
      {"RGSetting.ArrowEndLength", keys::ArrowEndLength},
      {"RGSetting.ArrowStartWidth", keys::ArrowStartWidth},
      {"RGSetting.ArrowEndWidth", keys::ArrowEndWidth},
      {"RGSetting.ArrowStartHeadStyle", keys::ArrowStartHeadStyle},
      {"RGSetting.ArrowEndHeadStyle", keys::ArrowEndHeadStyle},
      {"RGSetting.CreatSheetModule", keys::CREATSHEETMODULE},
      {"RGJOINT.JointWeight", keys::JointWeight},
      {"RGJOINT.LineNumJoint", keys::LineNumJoint},
      {"RGJOINT.LineStyleJoint", keys::LineStyleJoint},
      {"RGBASE.Mouse", keys::Mouse},
      {"RGBASE.DClickPattern", keys::DClickPattern},
      {"RGBASE.U_Line", keys::ULine},
      {"RGBASE.ZokuseiIndex", keys::ZokuseiIndex},
      {"RGBASE.ChangeZokusei", keys::ChangeZokusei}};
  for (const auto& [stem, key] : accessors) {
    SCOPED_TRACE(stem);
    EXPECT_EQ(Call(session, stem + "Save", -99), Variant{});
    EXPECT_EQ(ReadSetting(session, key), u"-99");
    // Some readers answer with a truth value, and -99 counts as true.
    EXPECT_THAT(Call(session, stem + "Get"), testing::AnyOf(Variant{-99}, Variant{true}));
    // Written without the Save method: a reader that used another key would not meet the word and
    // would not fail.
    SaveSetting(session, key, u"word");
    EXPECT_EQ(Failure(stem + "Get"), kTypeMismatch);
  }
}

TEST_F(PublicMethods, ClassReadersHaveTheirOwnDefaultsAndReadWords) {
  EXPECT_EQ(Call(session, "RGBASE.ZokuseiIndexGet"), Variant{1});
  EXPECT_EQ(Call(session, "RGBASE.ChangeZokuseiGet"), Variant{true});
  SaveSetting(session, keys::ULine, u"FALSE");
  EXPECT_EQ(Call(session, "RGBASE.U_LineGet"), Variant{false});
}

TEST_F(PublicMethods, SwitchesStepFromAnyStoredValue) {
  const auto after = [&](std::string_view method, const SettingKey& key, TextView before) {
    SaveSetting(session, key, before);
    Call(session, method);
    return ReadSetting(session, key);
  };
  EXPECT_EQ(after("RGLINE.LayerInZokuse_Setting", keys::ILayer, u"1"), u"2");
  // A 5 does not count up to 6 but starts again at 1.
  EXPECT_EQ(after("RGLINE.LayerInZokuse_Setting", keys::ILayer, u"5"), u"1");
  EXPECT_EQ(after("RGBASE.Holi_ACTcell_low", keys::ACTcellLow, u"0"), u"1");
  // A stored -1 counts as on, so the switch goes to 0.
  EXPECT_EQ(after("RGBASE.Holi_ACTcell_low", keys::ACTcellLow, u"-1"), u"0");
}

TEST_F(PublicMethods, AFailingWaveDialogLeavesTheFormStored) {
  // The dialog opens after the value has been stored, so its error reaches the caller but the 2
  // stays.
  services.dialogs.ShowWaveSettings = [] { throw Error(kOutOfMemory); };
  EXPECT_EQ(Failure("RGLINE.LineNumLineSave", 2), kOutOfMemory);
  EXPECT_EQ(ReadSetting(session, keys::LineNumLine), u"2");
}

TEST_F(PublicMethods, ArgumentsAreConvertedOrRefused) {
  // The name is found whatever its case, and the object is converted through its default member,
  // so 3 is stored. The five calls that follow are refused before they write, which is why the 3
  // is still there at the end.
  Call(session, "rgsetting.arrowendwidthsave", ObjectPtr{std::make_shared<Cell>()});
  EXPECT_EQ(Failure("RGSetting.ArrowEndWidthSave", u"wide"), kTypeMismatch);
  // 3e9 exceeds 2147483647, the largest 32-bit signed integer.
  EXPECT_EQ(Failure("RGSetting.ArrowEndWidthSave", 3e9), kOverflow);
  EXPECT_EQ(Failure("RGSetting.ArrowEndWidthSave", ObjectPtr{}), kNoObject);
  EXPECT_EQ(Failure("RGSetting.ArrowEndWidthSave"), kArgumentNotOptional);
  EXPECT_EQ(Failure("RGSetting.ArrowEndWidthSave", 1, 2), kWrongArgumentCount);
  EXPECT_EQ(ReadSetting(session, keys::ArrowEndWidth), u"3");
  // The argument of ChangeSheet is optional. The call may still fail in another way, so the test
  // rules out just this error.
  EXPECT_NE(Failure("Func.ChangeSheet"), kArgumentNotOptional);
}

TEST_F(PublicMethods, OnlyWhatAMethodWritesReachesTheCallersVariables) {
  // The start is given as text and has to stay text, since its converted value is not written
  // back. The finish of 9 lies past the three entries, so it comes back as 3, and the result runs
  // from the second entry to the third.
  Variant start = u"2";
  Variant finish = 9.0;
  EXPECT_EQ(Call(session, "Func.MojiRange", u"a,b,c,", start, finish),
            Variant{Array::List({u"b", u"c"})});
  EXPECT_EQ(start, Variant{u"2"});
  EXPECT_EQ(finish, Variant{3});

  Variant item = u"型枠";
  // List1Save leaves the caller's item alone, whereas List2Save puts the joined list in it, with a
  // comma after each entry.
  Call(session, "Func.List1Save", u"Companion", u"Trades", item);
  EXPECT_EQ(item, Variant{u"型枠"});
  Call(session, "Func.List2Save", u"Companion", u"Trades", item, 0);
  EXPECT_EQ(item, Variant{u"型枠,型枠,"});
}

TEST_F(PublicMethods, HelpAndVersionComeFromTheSystem) {
  // A missing registry value gives an empty Variant and no error.
  EXPECT_EQ(Call(session, "Func.Reg_V_Get"), Variant{});
  system.registry[RegistryRoot::kCurrentUser][u"Software\\Tarvelo2002\\Network"][u"V_Addin"] = u"7";
  EXPECT_EQ(Call(session, "Func.Reg_V_Get"), Variant{u"7"});

  PutDataFile(u"help\\manual.htm", u"");
  Call(session, "Func.HelpFile");
  EXPECT_THAT(system.opened, ElementsAre(DataPath(u"help\\manual.htm")));
}

TEST_F(PublicMethods, TheLibraryIsInUseWhileItHoldsExcelOrALoadedForm) {
  // A form without controls on the fixture's display, so that loading and unloading it is all that
  // changes between the checks.
  struct Blank : forms::Form {
    explicit Blank(forms::Display& screen) : Form(screen, u"Blank") {}
    void Design() override {}
  } form{display};
  EXPECT_TRUE(IsInUse(session));
  // Excel is let go first, so that the loaded form alone keeps the library in use.
  session.XlApp = {};
  EXPECT_FALSE(IsInUse(session));
  form.Load();
  EXPECT_TRUE(IsInUse(session));
  form.Unload();
  EXPECT_FALSE(IsInUse(session));
}

}  // namespace
}  // namespace tarvelo::test
