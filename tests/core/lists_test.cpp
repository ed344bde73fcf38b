// Comma fields and the companion's lists.
#include "core/lists.h"

#include "runtime/convert.h"
#include "support/expect.h"
#include "support/memory_ports.h"

namespace tarvelo::test {
namespace {

// A field ends at its comma, so "a,b,c" has two fields and the c is dropped. Asking for 2 to 10
// there lowers the end to 2 and gives b. Without a comma, or with a start behind the last field,
// the placeholder comes back; a start of 0 is an error.
TEST(CommaFields, CutsARangeAndLowersItsEnd) {
  const struct {
    TextView text;
    int32_t from, to, lowered;
    std::vector<Text> fields;
  } cases[] = {
      {u"a,b,c,", 1, 2, 2, {u"a", u"b"}},    {u"a,b,c", 2, 10, 2, {u"b"}},
      {u",,", 1, 9, 2, {u"", u""}},          {u"abc", 1, 1, 0, {u"設定項目なし"}},
      {u"a,b,", 3, 3, 2, {u"設定項目なし"}},
  };
  for (const auto& c : cases) {
    int32_t to = c.to;
    EXPECT_EQ(Comma_Fields(c.text, c.from, to), c.fields);
    EXPECT_EQ(to, c.lowered);
  }
  int32_t to = 1;
  EXPECT_EQ(ErrorOf([&] { Comma_Fields(u"a,", 0, to); }), kSubscriptOutOfRange);
}

// The store must be declared before the list, which is built from it.
struct Lists : testing::Test {
  MemorySettings store;
  const SaveList list{store, u"macros", u"names"};
};

TEST_F(Lists, KeepEntriesWithTheirSubItems) {
  EXPECT_EQ(SaveList_Get_All(list), Variant{});
  EXPECT_EQ(SaveList_First_Fields(list), ToVariantList({u"設定項目なし"}));

  // Twelve entries bring keys of two digits, where order by number and order by text differ: as
  // text, 10 comes before 2.
  for (int i = 0; i < 12; ++i) SaveList_Add_Entry(list, u"N" + ToText(i));
  EXPECT_EQ(SaveList_Append_Field(list, u"S", 10), u"N10,S,");

  EXPECT_EQ(SaveList_First_Fields(list).AsArray().At(11), Variant{u"N11"});
  EXPECT_EQ(SaveList_Get_All(list).AsArray().At(10, 1), Variant{u"N10,S,"});
  EXPECT_EQ(SaveList_Rest_Fields(list, 10), ToVariantList({u"S"}));
  EXPECT_EQ(SaveList_Rest_Fields(list, 0), ToVariantList({u"設定項目なし"}));
  // Reading past the end gives an empty value, while appending there is an error.
  EXPECT_EQ(SaveList_Rest_Fields(list, 12), Variant{});
  EXPECT_EQ(ErrorOf([&] { SaveList_Append_Field(list, u"S", 12); }), kSubscriptOutOfRange);
}

// Key 1 is missing. A new entry takes the highest key plus one, 3; the count, 2, would overwrite
// C. Index 1 means the second entry by number, so x goes to key 2.
TEST_F(Lists, OverwriteNothingAfterTheCallerDeletedAnEntry) {
  store.Save(u"macros", u"names", u"2", u"C,");
  store.Save(u"macros", u"names", u"0", u"A,");
  SaveList_Add_Entry(list, u"D");
  SaveList_Append_Field(list, u"x", 1);
  const std::vector<Setting> expected{{u"0", u"A,"}, {u"2", u"C,x,"}, {u"3", u"D,"}};
  EXPECT_EQ(store.ReadSection(u"macros", u"names"), expected);
}

TEST_F(Lists, ReportAnEntryThatCouldNotBeSaved) {
  store.read_only = true;
  EXPECT_EQ(ErrorOf([&] { SaveList_Add_Entry(list, u"A"); }), kPermissionDenied);
}

}  // namespace
}  // namespace tarvelo::test
