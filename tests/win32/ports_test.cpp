// Values across COM, and the ports against the real registry and file system.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "runtime/scope.h"
#include "runtime/text_file.h"
#include "win32/dispatch_object.h"
#include "win32/registry.h"
#include "win32/registry_settings.h"
#include "win32/wide.h"
#include "win32/windows_system.h"

namespace tarvelo::win32 {
namespace {

// Runs the step through CarryOn and boils the outcome down to a number, with 0 for success, so
// that one expectation can name the exact error constant or rule out failure.
template <class Step>
int32_t ErrorOf(Step step) {
  const auto failure = CarryOn(step);
  return failure ? failure->Number() : 0;
}

TEST(ComValues, EveryKindComesBackAsItWent) {
  // The text is built with its length of 3 because it has a null in the middle; a conversion that
  // stopped at the null would lose the "a". The last array mixes kinds and holds another array.
  const Variant values[] = {Empty{},
                            Null{},
                            Missing{},
                            true,
                            -7,
                            0.1F,
                            0.1,
                            Date{46000.5},
                            Text(u"表\0a", 3),
                            CellError{2007},
                            ObjectPtr{},
                            Array::List({}),
                            Array::List({1, u"two", Array::List({3})}, 1)};
  for (const Variant& value : values) {
    const Variant back = FromCom(ToCom(value, ForeignObjects()), ForeignObjects());
    // The kind is compared on its own, so that the test does not rest on how equality treats
    // values of different kinds.
    EXPECT_EQ(back.GetKind(), value.GetKind());
    EXPECT_EQ(back, value);
  }
}

TEST(ComValues, RowsAreTheFirstDimension) {
  // Two rows by three columns, counted from 1. The unequal sides matter: with the dimensions
  // swapped, index 3 would lie outside a dimension of two and SafeArrayGetElement would fail.
  Array block = Array::Table(2, 3, 1);
  block.At(1, 3) = 13;
  block.At(2, 1) = 21;
  const ComVariant sent = ToCom(block, ForeignObjects());
  LONG index[] = {1, 3};
  ComVariant item;
  ASSERT_EQ(SafeArrayGetElement(sent.parray, index, &item), S_OK);
  EXPECT_EQ(FromCom(item, ForeignObjects()), Variant{13});
  EXPECT_EQ(FromCom(sent, ForeignObjects()), Variant{block});
}

TEST(ComValues, TypedArraysAndCurrencyAreRead) {
  ComVariant amounts;
  amounts.parray = SafeArrayCreateVector(VT_CY, 0, 2);
  amounts.vt = VT_ARRAY | VT_CY;
  // Currency is stored as a whole number of ten-thousandths, so 12,500 reads as 1.25. The first
  // element stays at the zero that the new array starts with.
  static_cast<CY*>(amounts.parray->pvData)[1].int64 = 12'500;
  EXPECT_EQ(FromCom(amounts, ForeignObjects()), Variant{Array::List({0.0, 1.25})});
}

TEST(RegistrySettings, KeepsListsAndDeletesWhateverTheLetterCase) {
  constexpr TextView kApplication = u"TarveloTest";
  RegistrySettings store;
  // Clears what a run that was stopped before its own clean-up may have left, which would
  // otherwise show up in the section read below.
  store.DeleteApplication(kApplication);
  const Text long_text(5000, u'表');
  store.Save(kApplication, u"List", u"10", long_text);
  store.Save(kApplication, u"LIST", u"2", u"");
  store.Save(kApplication, u"Other", u"Key", u"kept");
  // The section is written as "List" and "LIST" and read as "list". "2" comes before "10", which
  // is neither the order of saving nor that of comparing characters, and the empty text still
  // counts as an entry.
  EXPECT_EQ(store.ReadSection(kApplication, u"list"),
            (std::vector<Setting>{{u"2", u""}, {u"10", long_text}}));

  // An empty section name is refused and must not reach the other sections; "Key" is still read
  // further down.
  EXPECT_EQ(ErrorOf([&] { store.DeleteSection(kApplication, u""); }), kInvalidArgument);
  store.DeleteSection(kApplication, u"List");
  // No value at all gives nullopt, unlike the empty text that was stored under this key before.
  EXPECT_EQ(store.Read(kApplication, u"List", u"2"), std::nullopt);
  EXPECT_EQ(store.Read(kApplication, u"other", u"KEY"), u"kept");
  store.DeleteApplication(kApplication);
  EXPECT_TRUE(store.ReadSection(kApplication, u"Other").empty());
}

TEST(WindowsSystem, TellsAMissingKeyFromAMissingValue) {
  const Text key = u"Software\\TarveloTest";
  WindowsSystem system;
  const auto read = [&] {
    return system.RegistryText(RegistryRoot::kCurrentUser, key, u"V", u"-");
  };
  // Declared ahead of the key object below, so it runs after that one is destroyed, and also when
  // an expectation's call throws.
  const ScopeExit clean_up{[&] { RegistryKey::DeleteTree(HKEY_CURRENT_USER, key); }};
  EXPECT_EQ(read(), std::nullopt);
  const RegistryKey values = RegistryKey::Create(HKEY_CURRENT_USER, key);
  EXPECT_EQ(read(), u"-");
  // The six characters include two nulls at the end, which must not come back with the text.
  values.Write(u"V", Text(u"2019\0\0", 6));
  EXPECT_EQ(read(), u"2019");
}

TEST(WindowsSystem, FindsTheMachinesValuesFromEitherWidth) {
  const Text key = u"Software\\TarveloPortsTest";
  HKEY native = nullptr;
  // The key is made in the 64-bit view, where a 32-bit program does not look by default. It is
  // volatile, so it does not outlast a restart if the test is stopped, and making it takes the
  // right to write to the machine's part of the registry.
  ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, Wide(key), 0, nullptr, REG_OPTION_VOLATILE,
                            KEY_SET_VALUE | KEY_WOW64_64KEY, nullptr, &native, nullptr),
            ERROR_SUCCESS);
  RegCloseKey(native);
  // No value is written, so the fallback "-" proves that the key was found; a missed key would
  // give nullopt.
  EXPECT_EQ(WindowsSystem{}.RegistryText(RegistryRoot::kLocalMachine, key, u"V", u"-"), u"-");
  RegDeleteKeyExW(HKEY_LOCAL_MACHINE, Wide(key), KEY_WOW64_64KEY, 0);
}

TEST(WindowsSystem, HashesWithPbkdf2AndSha256) {
  // The 32 raw bytes are compared as null-terminated text, which works because none of them is
  // zero.
  EXPECT_EQ(WindowsSystem{}.SaltedHash("password", "salt", 4096),
            "\xc5\xe4\x78\xd5\x92\x88\xc8\x41\xaa\x53\x0d\xb6\x84\x5c\x4c\x8d"
            "\x96\x28\x93\xa0\x01\xce\x4e\x11\xa4\x96\x38\x73\xaa\x98\x13\x4a");
}

TEST(WindowsSystem, ReplacesFilesButNotReadOnlyOnes) {
  WindowsSystem system;
  FileSystem& files = system.Files();
  const Text folder = JoinPath(system.FolderPath(SpecialFolder::kDocuments).value(), u"試験");
  const Text path = JoinPath(folder, u"土日.ini");
  // Has to come before MakeFolder: the missing folder gives a different error from the missing
  // file checked after it.
  EXPECT_EQ(ErrorOf([&] { files.WriteBytes(path, "lost"); }), kPathNotFound);
  files.MakeFolder(folder);
  const ScopeExit clean_up{[&] {
    // Windows does not delete a read-only file, and the test ends with the file marked so.
    SetFileAttributesW(Wide(path), FILE_ATTRIBUTE_NORMAL);
    files.Remove(path);
    // Only an empty folder can be removed, so this also shows that replacing left no other file
    // behind.
    EXPECT_TRUE(RemoveDirectoryW(Wide(folder)));
  }};
  EXPECT_EQ(ErrorOf([&] { files.ReadBytes(path); }), kFileNotFound);

  const std::string large(40'000, 'x');
  ReplaceBytes(files, path, "old");
  ReplaceBytes(files, path, large);
  EXPECT_TRUE(files.FileExists(JoinPath(folder, u"土日.INI")));
  EXPECT_TRUE(files.FolderExists(folder));
  EXPECT_FALSE(files.FileExists(folder));

  SetFileAttributesW(Wide(path), FILE_ATTRIBUTE_READONLY);
  EXPECT_EQ(ErrorOf([&] { ReplaceBytes(files, path, "new"); }), kPermissionDenied);
  // The refused replacement must leave the old contents whole, not cut short or emptied.
  EXPECT_EQ(files.ReadBytes(path), large);
}

// The names in a folder, other than "." and "..".
std::vector<Text> NamesIn(const Text& folder) {
  std::vector<Text> names;
  WIN32_FIND_DATAW found;
  const HANDLE search = FindFirstFileW(Wide(JoinPath(folder, u"*")), &found);
  // A folder that cannot be searched gives the same empty list as one with nothing in it.
  if (search == INVALID_HANDLE_VALUE) return names;
  // FindFirstFileW has already filled in the first entry, so it is handled before the next is
  // asked for. The order is the file system's, which is why callers sort before comparing lists.
  do {
    const Text name = FromWide(found.cFileName);
    if (name != u"." && name != u"..") names.push_back(name);
  } while (FindNextFileW(search, &found));
  FindClose(search);
  return names;
}

TEST(WindowsSystem, ReplacesAFileWhosePathJustFitsButNoFolder) {
  WindowsSystem system;
  FileSystem& files = system.Files();
  const Text documents = system.FolderPath(SpecialFolder::kDocuments).value();
  const Text name = u"土日設定.ini";
  // The file's path has 259 characters, the most that Windows takes without a long-path prefix.
  const Text folder = JoinPath(documents, Text(258 - documents.size() - 1 - name.size(), u'd'));
  // If the documents path has 25 characters, the folder's name gets 258 - 25 - 1 - 8 = 224, and
  // the whole is 25 + 1 + 224 + 1 + 8 = 259. A temporary file with a longer name than the target
  // would not fit beside it.
  const Text path = JoinPath(folder, name);
  ASSERT_EQ(path.size(), 259U);
  files.MakeFolder(folder);
  const Text in_the_way = JoinPath(folder, u"祭日設定.ini");
  files.MakeFolder(in_the_way);
  const ScopeExit clean_up{[&] {
    for (const Text& each : NamesIn(folder)) {
      const Text full = JoinPath(folder, each);
      // DeleteFileW fails for a folder, which RemoveDirectoryW then takes.
      if (!DeleteFileW(Wide(full))) RemoveDirectoryW(Wide(full));
    }
    EXPECT_TRUE(RemoveDirectoryW(Wide(folder)));
  }};

  // The first call creates the file and the second replaces it, so both ways are tried at the full
  // length.
  ReplaceBytes(files, path, "0067\r\n");
  ReplaceBytes(files, path, "0041\r\n");
  EXPECT_EQ(files.ReadBytes(path), "0041\r\n");

  // Only the failure counts here, not its number.
  EXPECT_NE(ErrorOf([&] { files.ReadBytes(in_the_way); }), 0);
  EXPECT_EQ(ErrorOf([&] { ReplaceBytes(files, in_the_way, "0101\r\n"); }), kPermissionDenied);
  EXPECT_TRUE(files.FolderExists(in_the_way));
  std::vector<Text> names = NamesIn(folder);
  std::sort(names.begin(), names.end());
  // The exact list also rules out a temporary file left by the refused replacement.
  EXPECT_EQ(names, (std::vector<Text>{u"土日設定.ini", u"祭日設定.ini"}));
}

// A folder in the documents for one test, taken away with all it holds at the end.
class TrialFolder {
 public:
  TrialFolder() { files.MakeFolder(path); }
  ~TrialFolder() {
    for (const Text& each : NamesIn(path)) {
      const Text full = JoinPath(path, each);
      // A read-only mark would keep the file from being deleted, and then the folder from being
      // removed. Folders inside are removed only if they are empty.
      SetFileAttributesW(Wide(full), FILE_ATTRIBUTE_NORMAL);
      if (!DeleteFileW(Wide(full))) RemoveDirectoryW(Wide(full));
    }
    EXPECT_TRUE(RemoveDirectoryW(Wide(path)));
  }

  // The order of these members matters: files refers to what system hands out and path asks system
  // for the folder, and all three are ready before the constructor makes the folder.
  WindowsSystem system;
  FileSystem& files = system.Files();
  const Text path = JoinPath(system.FolderPath(SpecialFolder::kDocuments).value(), u"試験");
};

// Leaves out marks such as the archive one, which Windows sets by itself. For a missing file the
// call returns all bits set, so all three marks appear and a comparison with 0 fails.
DWORD MarksOf(const Text& path) {
  return GetFileAttributesW(Wide(path)) &
         (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM);
}

// What a program that was stopped half way may have left: the temporary of the old name, read-only,
// or a folder of that name.
TEST(WindowsSystem, ReplacesPastWhatAStoppedProgramLeft) {
  TrialFolder folder;
  const Text path = JoinPath(folder.path, u"土日設定.ini");
  const Text stale = JoinPath(folder.path, u"~tv.tmp");
  folder.files.WriteBytes(stale, "stale");
  SetFileAttributesW(Wide(stale), FILE_ATTRIBUTE_READONLY);
  // The sign to try another name.
  EXPECT_EQ(ErrorOf([&] { folder.files.WriteNewFile(stale, ""); }), kFileAlreadyExists);
  ReplaceBytes(folder.files, path, "0067\r\n");
  ReplaceBytes(folder.files, path, "0041\r\n");
  EXPECT_EQ(folder.files.ReadBytes(path), "0041\r\n");
  // The read-only mark of the stale file must not pass to the new one.
  EXPECT_EQ(MarksOf(path), 0U);
  EXPECT_EQ(folder.files.ReadBytes(stale), "stale");

  SetFileAttributesW(Wide(stale), FILE_ATTRIBUTE_NORMAL);
  folder.files.Remove(stale);
  folder.files.MakeFolder(stale);
  const int32_t taken = ErrorOf([&] { folder.files.WriteNewFile(stale, ""); });
  // Either number is accepted when a folder holds the name.
  EXPECT_TRUE(taken == kFileAlreadyExists || taken == kPermissionDenied) << taken;
  ReplaceBytes(folder.files, path, "0101\r\n");
  EXPECT_EQ(folder.files.ReadBytes(path), "0101\r\n");
  std::vector<Text> names = NamesIn(folder.path);
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<Text>{u"~tv.tmp", u"土日設定.ini"}));
}

TEST(WindowsSystem, AReplacedFileKeepsItsMarks) {
  TrialFolder folder;
  const Text path = JoinPath(folder.path, u"祭日設定.ini");
  ReplaceBytes(folder.files, path, "old");
  // Each round sets the whole group of marks anew, so the second has the system mark without the
  // hidden one. Windows refuses a plain CREATE_ALWAYS over files marked like this.
  for (const DWORD marks : {FILE_ATTRIBUTE_HIDDEN, FILE_ATTRIBUTE_SYSTEM,
                            FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM}) {
    ASSERT_TRUE(SetFileAttributesW(Wide(path), marks));
    ReplaceBytes(folder.files, path, "new");
    EXPECT_EQ(folder.files.ReadBytes(path), "new");
    EXPECT_EQ(MarksOf(path), marks);
  }
  const DWORD read_only = FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN;
  SetFileAttributesW(Wide(path), read_only);
  const auto refusal = CarryOn([&] { ReplaceBytes(folder.files, path, "lost"); });
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->Number(), kPermissionDenied);
  // The error has to name the file the caller asked for, not a temporary one.
  EXPECT_EQ(refusal->File(), path);
  EXPECT_EQ(folder.files.ReadBytes(path), "new");
  EXPECT_EQ(MarksOf(path), read_only);
  EXPECT_EQ(NamesIn(folder.path).size(), 1U);
}

// Two programs saving their own files of one data folder at the same moment.
TEST(WindowsSystem, TwoWritersInOneFolderLeaveEachOtherAlone) {
  TrialFolder folder;
  constexpr int kRounds = 200;
  // Failures are counted, each thread in its own counter, so the two need no lock. CarryOn also
  // keeps an Error from leaving the thread, which would end the program.
  const auto write = [&](const Text& name, int& failures) {
    const Text path = JoinPath(folder.path, name);
    for (int round = 0; round < kRounds; ++round) {
      if (CarryOn(
              [&] { ReplaceBytes(folder.files, path, ToUtf8(name) + std::to_string(round)); })) {
        ++failures;
      }
    }
  };
  int failures[2] = {};
  std::thread other{[&] { write(u"土日設定.ini", failures[0]); }};
  write(u"祭日設定.ini", failures[1]);
  // The counters and the folder may be read only once the other thread has finished.
  other.join();
  EXPECT_EQ(failures[0], 0);
  EXPECT_EQ(failures[1], 0);
  // Rounds run from 0 to 199, so the last contents are the file's name followed by 199.
  EXPECT_EQ(folder.files.ReadBytes(JoinPath(folder.path, u"祭日設定.ini")),
            ToUtf8(u"祭日設定.ini") + std::to_string(kRounds - 1));
  EXPECT_EQ(NamesIn(folder.path).size(), 2U);
}

TEST(WindowsSystem, FailsForWhatIsNotThere) {
  WindowsSystem system;
  EXPECT_EQ(ErrorOf([&] { system.RunningObject(u"No.Such"); }), kCannotCreateObject);
  EXPECT_EQ(ErrorOf([&] { system.StartProgram(u"C:\\no such.exe"); }), kFileNotFound);
}

}  // namespace
}  // namespace tarvelo::win32
