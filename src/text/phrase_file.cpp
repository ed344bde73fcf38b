// The phrase file in the data folder, which people also edit by hand.
#include "text/phrase_file.h"

#include <iterator>
#include <span>

#include "runtime/error.h"
#include "runtime/text_file.h"
#include "text/phrase_changes.h"

namespace tarvelo {
namespace {

// clang-format off
constexpr TextView kHeader[] = {
    u"#********　注意事項　*********************************************",
    u"# 0.ファイル名は、必ず「トリメア文字入力.txt」でなければなりません。",
    u"# 1.先頭の半角シャープ「#」はコメントとして無視されます。",
    u"# 2.ツリーの各項目の最後は「￥」又は「\\」で終了します。",
    u"# 3.リストデータの各項目の最後は「｜」又は「|」で終了します。",
    u"# 4.但し、リストデータ項目の最後は、「｜」又は「|」が無くても良いです。 ",
    u"# 5.半角「<BR>」は改行文字となります。",
    u"# 6.「<%」から「>」の間の文字はインタラクティブ入力時のメッセージです。",
    u"# 7.「<%」から「>」まで文字はインタラクティブ入力文字に置き換えられます。",
    u"# 8.「<%質問文@初期値>」という構文が使えます。",
    u"#*****************************************************************",
    u"",
    u"#　この行は、先頭に「#」があるのでコメント行です。",
    u"",
};

// Separators occur in both widths and some lists lack their closing bar; ParsePhraseLine evens
// this out. The second line, for example, gives a path of three names and the list "1,000㎡|". The
// strings under 文書作成例 join into one element, so they are a single line of the file.
constexpr TextView kSamples[] = {
    u"# 工事概要 項目の設定例",
    u"工事概要\\名称\\○△新築工事|",
    u"工事概要\\面積\\建築面積\\1,000㎡",
    u"工事概要\\面積\\延べ床面積\\10,000㎡｜",
    u"工事概要\\面積\\敷地面積\\2,000㎡｜",
    u"",
    u"# 仮設工事 項目の設定例",
    u"仮設工事￥足場工事￥外部足場組立て｜外部足場解体｜内部足場組立て｜内部足場解体｜",
    u"仮設工事\\タワークレーン￥タワークレーン組立て｜タワークレーン解体｜",
    u"",
    u"# 駆体工事 項目の設定例",
    u"駆体工事\\型枠工事￥型枠建込｜型枠解体",
    u"駆体工事\\鉄骨工事￥鉄骨建方｜鉄骨建直し|第<%何節の鉄骨建方ですか？>節 鉄骨建方<BR><%何ピースありますか？>ピース|",
    u"駆体工事\\鉄筋工事￥鉄筋加工｜鉄筋まくばり｜柱筋組立｜梁筋組立｜",
    u"駆体工事\\コンクリート工事\\<%コンクリート打設場所>CON<BR><%打設数量>M3|",
    u"",
    u"# 仕上工事 項目の設定例",
    u"仕上工事\\外装工事￥タイル工事￥タイル搬入｜タイル張付け",
    u"仕上工事\\外装工事￥ＰＣ版工事￥墨出し｜ＰＣ版搬入｜建て込み",
    u"仕上工事\\内装工事￥床工事￥長尺塩ビシート張り｜",
    u"",
    u"# 文書作成例",
    u"文書作成例\\"
        u"<色赤><%コンクリート打設場所は？>CON打設<BR><色黒><%打設数量は？>ｍ3<BR><色青><%打設開始時刻は？>打設開始|"
        u"<色赤>第<%何節の鉄骨建方ですか？>節<色黒>鉄骨建方<BR><色青><%何ピースありますか？>ピース|"
        u"<色黒><%黒色丸１個は？@●><BR><色青><%青色丸２個は？@●●><BR><色緑><%緑色丸３個は？@●●●><BR><色水><%水色丸４個は？@●●●●><BR><色赤><%赤色丸５個は？@●●●●●><BR><色紫><%紫色丸６個は？@●●●●●●><BR><色黄><%黄色丸７個は？@●●●●●●●>|",
};
// clang-format on

// The last sample says where the file is. Backslashes would turn its path into nodes.
Text WhereaboutsSample(TextView path) {
  // With "$" for each "\", a path such as C:\Data\x.txt shows as C:$Data$x.txt. The only "\" left
  // is the one that closes the node's name, so the whole sentence stays one phrase.
  return u"このｻﾝﾌﾟﾙﾃﾞｰﾀについて\\ﾃﾞｰﾀは「" + ReplaceAll(path, u"\\", u"$") +
         u"」に保存されています。";
}

// These lines are empty or start with "#", so reading them back makes no entries and no nodes.
void TreeForm_File_Header_Write(std::vector<Text>& lines) {
  lines.insert(lines.end(), std::begin(kHeader), std::end(kHeader));
}

void WriteBelowHeader(FileSystem& files, TextView path, std::span<const Text> body) {
  std::vector<Text> lines;
  TreeForm_File_Header_Write(lines);
  lines.insert(lines.end(), body.begin(), body.end());
  WriteLines(files, path, lines);
}

}  // namespace

PhraseFile::PhraseFile(FileSystem& files, TextView folder)
    : files_(files), path_(JoinPath(folder, kName)) {}

void PhraseFile::CreateIfMissing() const {
  if (files_.FileExists(path_)) return;
  std::vector<Text> samples(std::begin(kSamples), std::end(kSamples));
  // The path is known only at run time, so this sample can't stand in the constant table.
  samples.push_back(WhereaboutsSample(path_));
  WriteBelowHeader(files_, path_, samples);
}

// Gives one entry for each data line, in file order. Lines that share a path are still separate
// here; PhraseTree joins them.
std::vector<PhraseEntry> PhraseFile::Read() const {
  return ParsePhraseLines(ReadLines(files_, path_));
}

void PhraseFile::Save(const PhraseTree& opened, const PhraseTree& now) const {
  // With no file there is nothing to merge into, so `opened` plays no part and each node of `now`
  // gets one line, even a node without phrases.
  if (!files_.FileExists(path_)) return WriteBelowHeader(files_, path_, now.Lines());
  std::vector<Text> present;
  try {
    // The file is read again because it may have changed since `opened` was built. If the user
    // renamed a node while another program added a line elsewhere, that line is in `present` and
    // goes back out unchanged.
    present = ReadLines(files_, path_);
  } catch (...) {
    // A file held open by another program is named, as a failure to write it is.
    throw CurrentError().WithFile(path_);
  }
  // The result holds the whole file, with its comments and empty lines, so it is written without
  // adding the header again.
  if (const auto lines = WithThePhraseChanges(present, opened, now)) {
    WriteLines(files_, path_, *lines);
  }
}

}  // namespace tarvelo
