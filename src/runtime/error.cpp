// The descriptions of the automation errors.
#include "runtime/error.h"

#include <new>
#include <stdexcept>
#include <utility>

namespace tarvelo {
namespace {

// Gives each error its text and turns whatever was thrown into an Error. The table supplies the
// description when the thrower gives only a number, and CurrentError maps foreign exceptions to
// numbers from it. CarryOn in the header depends on that mapping to hand back failures as values.
constexpr std::pair<int32_t, TextView> kDescriptions[] = {
    {kInvalidArgument, u"プロシージャの呼び出し、または引数が不正です。"},
    {kOverflow, u"オーバーフローしました。"},
    {kOutOfMemory, u"メモリが不足しています。"},
    {kSubscriptOutOfRange, u"インデックスが有効範囲にありません。"},
    {kDivisionByZero, u"0 で除算しました。"},
    {kTypeMismatch, u"型が一致しません。"},
    {kInternalError, u"内部エラーです。"},
    {kFileNotFound, u"ファイルが見つかりません。"},
    {kFileAlreadyExists, u"既に同じ名前のファイルが存在しています。"},
    {kInputPastEndOfFile, u"ファイルにこれ以上データがありません。"},
    {kPermissionDenied, u"書き込みできません。"},
    {kFileAccessError, u"ファイルにアクセスできません。"},
    {kPathNotFound, u"パスが見つかりません。"},
    {kNoObject, u"オブジェクトが設定されていません。"},
    {kInvalidUseOfNull, u"Null の使い方が不正です。"},
    {kInvalidPropertyValue, u"プロパティの値が不正です。"},
    {kObjectRequired, u"オブジェクトが必要です。"},
    {kCannotCreateObject, u"オブジェクトを作成できません。"},
    {kUnknownMember, u"オブジェクトは、このプロパティまたはメソッドをサポートしていません。"},
    {kArgumentNotOptional, u"引数は省略できません。"},
    {kWrongArgumentCount, u"引数の数が一致していません。"},
};

Text UsualDescription(int32_t number) {
  for (const auto& [known, description] : kDescriptions) {
    if (known == number) return Text(description);
  }
  // Numbers outside the table, such as kApplicationError, get this general text.
  return u"アプリケーション定義またはオブジェクト定義のエラーです。";
}

}  // namespace

Error::Error(int32_t number) : Error(number, UsualDescription(number)) {}

// The text for what() is built from the member, since the parameter has been moved from by then.
// That needs description_ to be declared before what_.
Error::Error(int32_t number, Text description)
    : number_(number),
      description_(std::move(description)),
      what_("error " + std::to_string(number) + ": " + ToUtf8(description_)) {}

Error Error::WithFile(Text file) const {
  Error named = *this;
  // The name is appended before the move below empties its source.
  named.what_ += " (" + ToUtf8(file) + ")";
  named.file_ = std::move(file);
  return named;
}

Text NamingTheFile(TextView message, const std::optional<Error>& failure) {
  if (!failure || failure->File().empty()) return Text{message};
  return message + u"\r\n\r\n" + failure->File();
}

Error CurrentError() {
  try {
    // With no exception being handled, this rethrow would end the program.
    throw;
  } catch (const Error& error) {
    // The copy keeps its own description and file.
    return error;
  } catch (const std::bad_alloc&) {
    return Error(kOutOfMemory);
  } catch (const std::out_of_range&) {
    return Error(kSubscriptOutOfRange);
  } catch (...) {
    return Error(kInternalError);
  }
}

}  // namespace tarvelo
