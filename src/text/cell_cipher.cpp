// The command that enciphers or deciphers the selected cells.
#include "text/cell_cipher.h"

#include <algorithm>
#include <functional>

#include "core/helpers.h"
#include "core/session.h"
#include "core/settings.h"
#include "excel/excel.h"
#include "excel/versions.h"
#include "forms/display.h"
#include "runtime/convert.h"
#include "runtime/scope.h"
#include "text/cipher.h"

namespace tarvelo {
namespace {

// The default password is kept apart from the options, which the report prints and the reset
// deletes. Cells have been enciphered with its default, so that may never change.
constexpr TextView kPasswordApplication = u"Tarvelo";
constexpr TextView kPasswordSection = u"Cipher";
constexpr TextView kPasswordKey = u"DefaultPassword";
constexpr TextView kPasswordFallback = u"工程表既定暗号";

// What is enciphered of a cell is its number format, this character and its entry.
constexpr char16_t kPayloadSeparator = 0x0F;
constexpr TextView kTextFormat = u"@";

constexpr int32_t kLimitBeforeExcel2007 = 1024;
constexpr int32_t kLimit = 8221;
constexpr int32_t kCellsInOneBlock = 65536;

int32_t LengthLimit(Session& session) {
  return ToInt32(Excel_MajorVersion(session)) < excel::kExcel2007 ? kLimitBeforeExcel2007 : kLimit;
}

std::optional<Text> AskForPassword(Session& session, bool encrypt) {
  const TextView prompt = encrypt ? u"暗号化する為のパスワードを入力して下さい。\r\n\r\n"
                                    u"パスワードを忘れると解読不可能になります。"
                                  : u"解読する為のパスワードを入力して下さい。\r\n\r\n"
                                    u"パスワードを間違えると解読出来ません。";
  auto typed = session.display.PasswordInputBox(prompt, u"パスワード入力");
  if (typed != u"") return typed;
  const Text stored =
      session.settings.Read(kPasswordApplication, kPasswordSection, kPasswordKey).value_or(u"");
  return stored.empty() ? Text{kPasswordFallback} : stored;
}

struct FilledCell {
  excel::Range range;
  // Its constant, or the result of its formula, is a text.
  bool shows_text = false;
};

// Visits the cells of one area that hold something, row by row. They are found block by block
// within the used range, so that selecting whole columns costs no more than selecting the data.
void ForEachFilledCell(const excel::Sheet& sheet, const excel::Range& area,
                       const std::function<void(const FilledCell&)>& visit) {
  const excel::Range used = sheet.Application().Intersect(area, sheet.UsedRange());
  if (!used) return;
  const auto [top, left, bottom, right] = used.Bounds();
  const int32_t block_rows = std::max(1, kCellsInOneBlock / (right - left + 1));
  for (int32_t first = top; first <= bottom; first += block_rows) {
    const int32_t last = std::min(bottom, first + block_rows - 1);
    const excel::Range block = sheet.Range(excel::Area{first, left, last, right});
    const Array values = block.RawValues();
    for (int32_t row = 1; row <= values.Rows(); ++row) {
      for (int32_t column = 1; column <= values.Columns(); ++column) {
        const Variant& value = values.At(row, column);
        if (!value.IsEmpty()) visit({block.Cells(row, column), value.IsText()});
      }
    }
  }
}

// The format and what has to be entered under it to give the cell its contents again. Nothing when
// no entry would do that.
std::optional<Text> AngoCellPayload(const FilledCell& cell, const Text& formula, TextView format) {
  const bool is_formula = formula.starts_with(u'=') && cell.range.HasFormula();
  if (is_formula && cell.range.HasArrayFormula()) return std::nullopt;

  const bool is_text = cell.shows_text && !is_formula;
  const bool text_format = format == kTextFormat;
  // A number or formula that was given the text format afterwards would come back as a text.
  if (text_format && !is_text) return std::nullopt;
  // Without an apostrophe, a text such as 007 or =x would come back as a number or a formula.
  const bool needs_apostrophe = is_text && (!text_format || formula.starts_with(u'\''));
  return Text{format} + kPayloadSeparator + (needs_apostrophe ? u"'" : u"") + formula;
}

// The format comes first, because it decides how Excel takes the entry.
void Rewrite(const excel::Range& cell, TextView old_format, TextView format, TextView entry) {
  ScopeExit undo{[&] { cell.SetNumberFormatLocal(old_format); }};
  cell.SetNumberFormatLocal(format);
  cell.SetValue(entry);
  undo.Dismiss();
  // Excel hands a new formula the format of a cell it refers to, which may still be enciphered.
  if (entry.starts_with(u'=')) cell.SetNumberFormatLocal(format);
}

// One use of the command.
class CipherRun {
 public:
  CipherRun(Session& session, bool encrypt, TextView password)
      : session_(session),
        encrypt_(encrypt),
        limit_(LengthLimit(session)),
        start_ms_(session.system.TickCount()),
        crypton_(password),
        script_(BaseGet_ANGOCHR(session) != 0 ? cipher::Script::kKanji
                                              : cipher::Script::kLettersAndDigits),
        filler_(BaseGet_ANGOKETA(session), start_ms_) {}

  void Handle(const FilledCell& cell) {
    // Pasting a format can leave contents under a merged area, where they cannot be written.
    if (cell.range.IsCoveredByMerge()) return;
    const Text formula = cell.range.Formula();
    if (std::ssize(formula) > limit_) {
      Refuse(cell.range,
             u"文字数が " + ToText(limit_) + u" 文字を超えたので処理をキャンセルしました。",
             u"文字数エラー");
    } else if (!formula.empty()) {
      encrypt_ ? Encipher(cell, formula) : Decipher(cell.range, formula);
    }
  }

  void Report() const {
    if (changed_ == 0) return;
    // Unsigned arithmetic stays right when the tick count wraps around.
    const uint32_t milliseconds = session_.system.TickCount() - start_ms_ - waited_ms_;
    session_.display.Message(ToText(changed_) + u" 個のセルを" + (encrypt_ ? u"暗号化" : u"解読") +
                                 u"するのに掛かった時間は、" + ToText(milliseconds / 1000.0) +
                                 u" 秒です。",
                             u"処理時間報告");
  }

 private:
  void Encipher(const FilledCell& cell, const Text& formula) {
    const Text format = cell.range.NumberFormatLocal();
    const std::optional<Text> payload = AngoCellPayload(cell, formula, format);
    if (!payload) return RefuseAsIrreversible(cell.range);
    const Text cipher_text = crypton_.Ango_Encode(*payload, script_, filler_.Next());
    if (cipher_text.empty() || std::ssize(cipher_text) > limit_) {
      Refuse(
          cell.range,
          u"暗号化した文字数が " + ToText(limit_) + u" 文字を超えたのでセルに書き込み出来ません。",
          u"文字数エラー");
    } else if (crypton_.Ango_Decode(cipher_text, script_) != *payload) {
      RefuseAsIrreversible(cell.range);
    } else {
      Rewrite(cell.range, format, kTextFormat, cipher_text);
      ++changed_;
    }
  }

  void Decipher(const excel::Range& cell, const Text& formula) {
    const Text payload = crypton_.Ango_Decode(formula, cipher::ScriptOf(formula));
    const size_t separator = payload.find(kPayloadSeparator);
    // A very short text comes back as it is, and was never enciphered.
    if (separator == Text::npos || payload == formula) return;
    Rewrite(cell, cell.NumberFormatLocal(), payload.substr(0, separator),
            payload.substr(separator + 1));
    ++changed_;
  }

  void RefuseAsIrreversible(const excel::Range& cell) {
    Refuse(cell, u"暗号化出来ない文字を含むのでセルに書き込み出来ません。", u"エラー");
  }

  void Refuse(const excel::Range& cell, TextView reason, TextView title) {
    const Text message = u"セル番地[ " + cell.Address() + u" ]は" + reason;
    const uint32_t opened_ms = session_.system.TickCount();
    session_.display.Message(message, title);
    waited_ms_ += session_.system.TickCount() - opened_ms;
  }

  Session& session_;
  bool encrypt_;
  int32_t limit_;
  uint32_t start_ms_;
  cipher::Crypton crypton_;
  cipher::Script script_;
  cipher::Ango_Filler filler_;
  int32_t changed_ = 0;
  uint32_t waited_ms_ = 0;
};

}  // namespace

void Utility_Cell_Ango_Kaidoku(Session& session, bool encrypt) {
  const excel::Selection selection = session.XlApp.Selection();
  if (!selection.IsRange()) return;
  const excel::Sheet sheet = session.XlApp.ActiveSheet();
  if (sheet.ProtectContents()) {
    session.display.Message(
        u"暗号・解読は、セルの書式を変更します\r\n\r\nシート保護を解除して下さい",
        u"シートが保護されています");
    return;
  }
  const auto password = AskForPassword(session, encrypt);
  if (!password) return;

  // However it was found, the screen is alive again when the walk is over.
  session.XlApp.SetScreenUpdating(true);
  CipherRun run{session, encrypt, *password};
  {
    const excel::ManualCalculation no_calculation{session.XlApp};
    const excel::ScreenUpdatingOff quiet{session.XlApp};
    for (const excel::Range& area : selection.AsRange().Areas()) {
      ForEachFilledCell(sheet, area, [&](const FilledCell& cell) { run.Handle(cell); });
    }
  }
  run.Report();
}

}  // namespace tarvelo
