// Workbooks, their sheets, and the page setup of a sheet.
#include <chrono>

#include "spreadsheet/automation/objects.h"

namespace standin {
namespace {

using tarvelo::Error;
using tarvelo::kSubscriptOutOfRange;

// Gives access to the open books, their sheets and the page setup of a sheet, and holds the
// lifetime and protection checks that other sheet objects share. Control runs downward: Books
// finds or adds a book, Book leads to its sheets, and Worksheet leads on to ranges, shapes and
// page setup. The objects are thin wrappers that carry the host and a pointer to the shared sheet
// or book, so several can exist for the same one. Code that edits the contents of a sheet calls
// OnSheet::Unprotected first, which refuses on a protected sheet and marks the book as unsaved.
constexpr int32_t kWorksheetType = -4167;
constexpr int32_t kSheetVisible = -1;
constexpr int32_t kSheetHidden = 0;
constexpr int32_t kSheetVeryHidden = 2;

struct PageSetup : OnSheet {
  static Class<PageSetup> Members() {
    Class<PageSetup> members{"PageSetup"};
    // These settings are kept by name, just as given and without a check of type or range. One
    // that was never set reads as an empty value.
    for (const char* name : {"PrintArea",
                             "PrintTitleRows",
                             "PrintTitleColumns",
                             "LeftHeader",
                             "CenterHeader",
                             "RightHeader",
                             "LeftFooter",
                             "CenterFooter",
                             "RightFooter",
                             "LeftMargin",
                             "RightMargin",
                             "TopMargin",
                             "BottomMargin",
                             "HeaderMargin",
                             "FooterMargin",
                             "PrintHeadings",
                             "PrintGridlines",
                             "PrintComments",
                             "CenterHorizontally",
                             "CenterVertically",
                             "Orientation",
                             "Draft",
                             "PaperSize",
                             "FirstPageNumber",
                             "Order",
                             "BlackAndWhite",
                             "Zoom",
                             "FitToPagesWide",
                             "FitToPagesTall"}) {
      members.Property(
          name,
          [name](PageSetup& self) {
            const auto found = self.sheet->page_setup.find(name);
            return found == self.sheet->page_setup.end() ? Variant{} : found->second;
          },
          [name](PageSetup& self, const Variant& value) {
            // Marks the book as changed but does not ask for an unprotected sheet, so page setup
            // can be changed while the contents are protected.
            self.MarkChanged();
            self.sheet->page_setup[name] = value;
          });
    }
    return members;
  }
};

struct Worksheet : OnSheet {
  // SheetObject makes a new wrapper at each call, so the address of the sheet, and not of the
  // wrapper, tells whether two of them mean the same sheet.
  const void* Identity() const { return sheet.get(); }
  // Looked up at each call and not stored in the wrapper.
  WorkbookPtr Book() const { return App().WorkbookOf(*sheet); }

  int32_t Index() const {
    const std::vector<SheetPtr>& sheets = Book()->sheets;
    // Counts from 1 and is worked out afresh from the order of the sheets, so it changes when
    // sheets are added or deleted before this one.
    return static_cast<int32_t>(std::find(sheets.begin(), sheets.end(), sheet) - sheets.begin()) +
           1;
  }

  void SetVisible(const Variant& value) const {
    // The sheet keeps only whether it is shown, so both hidden values end up the same: after
    // setting 2, Visible reads 0.
    App().ShowSheet(sheet,
                    OneOf(value, {kSheetVisible, kSheetHidden, kSheetVeryHidden}) == kSheetVisible);
  }

  void Paste(const Args& arguments) const {
    const auto& clipboard = App().clipboard;
    if (!clipboard) Refuse(u"Worksheet クラスの Paste メソッドが失敗しました。");
    if (arguments.Has(0)) {
      // With a destination given, neither sheet has to be active.
      PasteCells(*clipboard->sheet, clipboard->area, Unwrap<Cells>(arguments[0]));
    } else {
      // Without a destination the paste goes to this sheet's selection, and that is allowed only
      // while the sheet is active.
      RequireActive();
      PasteCells(*clipboard->sheet, clipboard->area, {*this, sheet->selection.areas});
    }
  }

  static void AddParts(Class<Worksheet>& members) {
    for (const auto& [name, unit] : kRangeUnits) {
      members.Collection(
          name, [unit = unit](Worksheet& self) { return RangeObject(AllCells(self, unit)); });
    }
    members.Query("Range", 2, [](Worksheet& self, const Args& arguments) {
      return RangeObject(ResolveRange(self, arguments));
    });
    members.Collection("UsedRange", [](Worksheet& self) {
      return RangeObject({self, {self.sheet->UsedArea()}});
    });
    members.Collection("Shapes", ShapesObject);
    members.ReadOnly("Pictures", PicturesObject);
    members.ReadOnly("PageSetup", [](Worksheet& self) { return Expose(PageSetup{self}); });
  }

  static Class<Worksheet> Members() {
    Class<Worksheet> members{"Worksheet"};
    members.ReadOnly("Application", [](Worksheet& self) { return ApplicationObject(self.host); });
    members.ReadOnly("Parent",
                     [](Worksheet& self) { return WorkbookObject(self.host, self.Book()); });
    members.Property(
        "Name", [](Worksheet& self) { return self.sheet->name; },
        [](Worksheet& self, const Variant& value) {
          self.App().RenameSheet(*self.sheet, tarvelo::ToText(value));
        });
    members.ReadOnly("CodeName", [](Worksheet& self) { return self.sheet->code_name; });
    members.ReadOnly("Index", &Worksheet::Index);
    members.Property(
        "Visible",
        [](Worksheet& self) { return self.sheet->visible ? kSheetVisible : kSheetHidden; },
        &Worksheet::SetVisible);
    members.ReadOnly("ProtectContents",
                     [](Worksheet& self) { return self.sheet->protect_contents; });
    // Both actions use MarkChanged and not Unprotected, which would refuse on a protected sheet
    // and so make Unprotect impossible.
    for (const bool protect : {true, false}) {
      members.Action(protect ? "Protect" : "Unprotect", 0, [protect](Worksheet& self) {
        self.MarkChanged();
        self.sheet->protect_contents = protect;
      });
    }
    // The two names do the same thing here, since both just activate the sheet.
    for (const char* name : {"Activate", "Select"}) {
      members.Action(name, 0, [](Worksheet& self) { self.App().ActivateSheet(self.sheet); });
    }
    members.Action("Delete", 0, [](Worksheet& self) { self.App().DeleteSheet(self.sheet); });
    // Formulas are always up to date here.
    members.Action("Calculate", 0, [](Worksheet&) {});
    members.Action("Paste", 1, &Worksheet::Paste);
    AddParts(members);
    return members;
  }
};

struct InWorkbook : Subject {
  WorkbookPtr workbook;

  // A book counts as alive while it is in the list of open books. Wrappers may outlast that, so
  // after a close they still hold a pointer but raise an error here.
  void CheckAlive() const {
    const auto& open = App().workbooks;
    if (std::find(open.begin(), open.end(), workbook) == open.end()) {
      throw Error(tarvelo::kObjectRequired);
    }
  }
};

struct Sheets : InWorkbook {
  Variant Item(const Args& arguments) const {
    const Text* name = arguments[0].If<Text>();
    // Text is taken as a sheet name and anything else as a number.
    const SheetPtr sheet = name ? workbook->FindSheet(*name)
                                : ItemAt(workbook->sheets, arguments.Int(0), kSubscriptOutOfRange);
    // Reached with null when no sheet has the name, so an unknown name gives the same error as a
    // number out of range.
    if (!sheet) throw Error(kSubscriptOutOfRange);
    return SheetObject({{host}, sheet});
  }

  // The arguments are Before, After, Count and Type.
  Variant Add(const Args& arguments) const {
    // Only a single worksheet can be added at a time. Leaving out Count and Type gives just these
    // accepted values.
    OneOf(arguments.IntOr(2, 1), {1});
    OneOf(arguments.IntOr(3, kWorksheetType), {kWorksheetType});
    std::optional<size_t> position;
    for (const size_t side : {0, 1}) {
      if (!arguments.Has(side)) continue;
      const Worksheet& neighbour = Unwrap<Worksheet>(arguments[side]);
      // A position that is already set means that both Before and After were given, which is
      // refused, as is a neighbour from another book.
      if (position || neighbour.Book() != workbook) Refuse(u"'Add' メソッドは失敗しました。");
      // Gives the place, counted from 0, where the new sheet goes. For the third sheet, Before
      // gives 3 - 1 + 0 = 2 and After gives 3. With neither, position stays empty and AddSheet
      // decides.
      position = neighbour.Index() - 1 + side;
    }
    return SheetObject({{host}, App().AddSheet(*workbook, position)});
  }

  static Class<Sheets> Members() {
    Class<Sheets> members{"Sheets"};
    members.Items([](Sheets& self) { return self.workbook->sheets.size(); }, &Sheets::Item);
    members.Action("Add", 4, &Sheets::Add);
    return members;
  }
};

// Only the time of the last save is kept.
struct DocumentProperty : InWorkbook {
  static Class<DocumentProperty> Members() {
    Class<DocumentProperty> members{"DocumentProperty"};
    members.ReadOnly("Name", [](DocumentProperty&) { return Text{u"Last Save Time"}; });
    members.ReadOnly("Value", [](DocumentProperty& self) {
      // Until the first save there is no time to return, so reading the value is refused; the name
      // can still be read.
      if (!self.workbook->last_save_time) Refuse(u"オートメーション エラーです。");
      return *self.workbook->last_save_time;
    });
    members.SetDefault("Value");
    return members;
  }
};

struct DocumentProperties : InWorkbook {
  static Class<DocumentProperties> Members() {
    Class<DocumentProperties> members{"DocumentProperties"};
    members.Items([](DocumentProperties&) { return 1; },
                  [](DocumentProperties& self, const Args& arguments) {
                    const Variant& key = arguments[0];
                    // The one item answers to 1 and to its name. Other keys raise the invalid
                    // argument error, unlike sheets and books, which report a subscript out of
                    // range.
                    if (key != Variant{1} && key != Variant{u"Last Save Time"}) {
                      throw Error(tarvelo::kInvalidArgument);
                    }
                    return Expose(DocumentProperty{self});
                  });
    return members;
  }
};

struct Book : InWorkbook {
  const void* Identity() const { return workbook.get(); }
  Workbook& Target() const { return *workbook; }

  // A book that was never saved goes to the default folder, under its name and the extension of
  // its version. Nothing is written here.
  void Save() const {
    // Runs before the book is touched, so if the hook throws, the book still counts as unsaved. On
    // a first save it also sees the name without an extension and an empty path.
    if (App().hooks.save) App().hooks.save(*workbook);
    // An empty path marks a book that has no file yet. In version 12, Book1 becomes Book1.xlsx,
    // and once the path is filled later saves leave the name alone.
    if (workbook->path.empty()) {
      workbook->path = App().default_file_path;
      workbook->name += App().version < 12 ? u".xls" : u".xlsx";
    }
    workbook->saved = true;
    ++workbook->save_count;
    workbook->last_save_time = SecondNow();
  }

  static tarvelo::Date SecondNow() {
    using namespace std::chrono;
    constexpr double kEpochDay = 25569;
    constexpr double kSecondsPerDay = 86400;
    // Rounded down to whole seconds, so the stored time has no fraction of a second. The clock
    // counts in UTC, and no local offset is added.
    const auto seconds = floor<std::chrono::seconds>(system_clock::now()).time_since_epoch();
    // Turns seconds since 1970 into days, with the time of day as the fraction. Noon on 2 January
    // 1970 is 129600 seconds, or 1.5 days, which gives 25570.5.
    return {kEpochDay + static_cast<double>(seconds.count()) / kSecondsPerDay};
  }

  static Class<Book> Members() {
    Class<Book> members{"Workbook"};
    members.ReadOnly("Application", [](Book& self) { return ApplicationObject(self.host); });
    members.ReadOnly("Name", [](Book& self) { return self.workbook->name; });
    members.ReadOnly("Path", [](Book& self) { return self.workbook->path; });
    members.Field("Saved", &Workbook::saved);
    // Both names lead to the same collection, as worksheets are the only kind of sheet that can be
    // added here.
    for (const char* name : {"Sheets", "Worksheets"}) {
      members.Collection(name, [](Book& self) { return SheetsObject(self.host, self.workbook); });
    }
    members.ReadOnly("ActiveSheet", [](Book& self) {
      return SheetObject({self, self.workbook->active_sheet});
    });
    members.Action("Activate", 0, [](Book& self) { self.App().ActivateWorkbook(self.workbook); });
    members.Action("Save", 0, &Book::Save);
    members.Collection("BuiltinDocumentProperties",
                       [](Book& self) { return Expose(DocumentProperties{self}); });
    // The arguments are Password, Structure and Windows. Without them the structure is protected,
    // the stricter of what Excel's versions do.
    members.Action("Protect", 3, [](Book& self, const Args& arguments) {
      self.App().ProtectWorkbook(*self.workbook, arguments.Has(0) ? arguments.String(0) : Text{},
                                 arguments.BoolOr(1, true), arguments.BoolOr(2, false));
    });
    members.Action("Unprotect", 1, [](Book& self, const Args& arguments) {
      self.App().UnprotectWorkbook(*self.workbook, arguments.Has(0) ? arguments.String(0) : Text{});
    });
    members.ReadOnly("ProtectStructure",
                     [](Book& self) { return self.workbook->protect_structure; });
    members.ReadOnly("ProtectWindows", [](Book& self) { return self.workbook->protect_windows; });
    members.Action("Close", 1, [](Book& self) { self.App().CloseWorkbook(self.workbook); });
    return members;
  }
};

struct Books : Subject {
  Variant Item(const Args& arguments) const {
    const Text* name = arguments[0].If<Text>();
    if (!name) {
      return WorkbookObject(host, ItemAt(App().workbooks, arguments.Int(0), kSubscriptOutOfRange));
    }
    for (const WorkbookPtr& workbook : App().workbooks) {
      // Compares the full name, ignoring case. After a first save the extension is part of it, so
      // Book1 no longer finds Book1.xlsx.
      if (tarvelo::EqualsIgnoreCase(workbook->name, *name)) return WorkbookObject(host, workbook);
    }
    throw Error(kSubscriptOutOfRange);
  }

  static Class<Books> Members() {
    Class<Books> members{"Workbooks"};
    members.Items([](Books& self) { return self.App().workbooks.size(); }, &Books::Item);
    members.Action("Add", 0,
                   [](Books& self) { return WorkbookObject(self.host, self.App().AddWorkbook()); });
    return members;
  }
};

}  // namespace

void OnSheet::CheckAlive() const {
  // A wrapper can outlast its sheet, so deletion is told by a flag on the sheet, which the wrapper
  // still points to.
  if (sheet->deleted) throw Error(tarvelo::kObjectRequired);
}

Sheet& OnSheet::Unprotected() const {
  // Checked before the book is marked, so a refused edit does not turn a saved book into an
  // unsaved one.
  if (sheet->protect_contents) Refuse(u"変更しようとしているシートは保護されています。");
  MarkChanged();
  // Hands out the sheet so that callers can write through the result, which keeps the check and
  // the edit in one expression.
  return *sheet;
}

// The book is found through the application and used at once, so the sheet must still belong to an
// open book.
void OnSheet::MarkChanged() const { App().WorkbookOf(*sheet)->saved = false; }

void OnSheet::RequireActive() const {
  if (sheet != App().ActiveSheet()) Refuse(u"アクティブでないシートでは選択できません。");
}

Variant WorkbooksObject(const HostPtr& host) { return Expose(Books{{host}}); }

Variant WorkbookObject(const HostPtr& host, const WorkbookPtr& workbook) {
  // The nested braces fill the bases from the inside out: the host goes to Subject, then the
  // workbook to InWorkbook.
  return Expose(Book{{{host}, workbook}});
}

Variant SheetsObject(const HostPtr& host, const WorkbookPtr& workbook) {
  return Expose(Sheets{{{host}, workbook}});
}

Variant SheetObject(const OnSheet& place) { return Expose(Worksheet{place}); }

}  // namespace standin
