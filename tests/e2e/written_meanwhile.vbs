' Another program writes to the layer file while the layer dialog is open, and to the phrase file
' while the picker is: its lines stay, the user's changes are made around them, and a file that the
' user did not change is not written.
Option Explicit
Workbench.Include "common/drawing.vbs"
Workbench.Include "common/file_bytes.vbs"

Dim folder, layerFile, phraseFile, fso, held, otherWork
Set fso = CreateObject("Scripting.FileSystemObject")
folder = Workbench.DocumentsFolder & "\ソルネア保存データ\"
layerFile = folder & "トリメア画層リスト.txt"
phraseFile = folder & "トリメア文字入力.txt"

' "1,画層1" to "1,画層5", as the add-in writes them, and the other program's "1,他社の画層".
Const FirstLayer = "312C89E69177310D0A "
Const SecondLayer = "312C89E69177320D0A "
Const HiddenSecondLayer = "302C89E69177320D0A "
Const OtherLayers = "312C89E69177330D0A 312C89E69177340D0A 312C89E69177350D0A "
Const OthersLayer = "312C91BC8ED082CC89E691770D0A"

' Choosing an item clicks its tick.
Sub UntickSecondLayer(dialog)
  If otherWork = "append" Then Append layerFile, OthersLayer
  If otherWork = "delete" Then fso.DeleteFile layerFile
  If otherWork = "hold" Then Set held = fso.OpenTextFile(layerFile, 8)
  dialog.Choose "ListLayer", "画層2"
  Workbench.Assert Not dialog.Marked("ListLayer", "画層2"), "画層2 unticked"
  dialog.Click "OK"
End Sub

Sub LookAtLayers(dialog)
  If otherWork = "append" Then Append layerFile, OthersLayer
  If otherWork = "hold" Then Set held = fso.OpenTextFile(layerFile, 8)
  dialog.Click "OK"
End Sub

Sub WorkLayers(work, handler)
  WorkLayersOf FirstLayer & SecondLayer & OtherLayers, work, handler
End Sub

Sub WorkLayersOf(bytes, work, handler)
  Workbench.PutFile layerFile, bytes
  otherWork = work
  Workbench.OnWindow "LayerForm", handler
  CreateObject("Tarvelo.Func").Layer_Show
End Sub

StartQuietly

WorkLayers "append", "UntickSecondLayer"
ExpectBytes layerFile, FirstLayer & HiddenSecondLayer & OtherLayers & OthersLayer, "an unticked layer"
Workbench.Expect Workbench.Window("ToolBarForm1").Items("Combo5"), _
                 "画層1|画層2|画層3|画層4|画層5|他社の画層", "the toolbar lists the file as written"
Workbench.Expect Workbench.Messages, "", "an unticked layer"

WorkLayers "append", "LookAtLayers"
ExpectBytes layerFile, FirstLayer & SecondLayer & OtherLayers & OthersLayer, "no change"

' UTF-8 with a mark: "1,躯体", "1,画層2", "1,สมชาย", "# 〜memo 𠮷". Each line that the user did not
' change keeps its bytes, the other program's in code page 932 too; the changed one is UTF-8.
Const Utf8Layers = "EFBBBF 312CE8BAAFE4BD930D0A 312CE794BBE5B1A4320D0A "
Const Utf8Rest = "312CE0B8AAE0B8A1E0B88AE0B8B2E0B8A20D0A 2320E3809C6D656D6F20F0A0AEB70D0A "
WorkLayersOf Utf8Layers & Utf8Rest, "append", "UntickSecondLayer"
ExpectBytes layerFile, Replace(Utf8Layers, "312CE794BBE5B1A432", "302CE794BBE5B1A432") & Utf8Rest & _
            OthersLayer, "UTF-8 with a mark"

' A file deleted meanwhile gets the dialog's list; one held open is named and left as it was.
WorkLayers "delete", "UntickSecondLayer"
ExpectBytes layerFile, FirstLayer & HiddenSecondLayer & OtherLayers, "deleted meanwhile"
WorkLayers "hold", "UntickSecondLayer"
held.Close
ExpectBytes layerFile, FirstLayer & SecondLayer & OtherLayers, "held at saving"
' Showing the lines by their layers cannot read the file either.
Workbench.Expect Workbench.Messages, "「トリメア画層リスト.txt」ファイルが使用中？: データが保存出来ません。 /  / " & _
                                     layerFile & "|エラー: 書き込みできません。", "held at saving"
' With nothing to save, only showing the lines fails.
WorkLayers "hold", "LookAtLayers"
held.Close
ExpectBytes layerFile, FirstLayer & SecondLayer & OtherLayers, "held, nothing to save"
Workbench.Expect Workbench.Messages, "エラー: 書き込みできません。", "held, nothing to save"

' The sample's line of 鉄骨工事, before and after it is renamed 鉄骨, and the other program's
' "他社工事\他社項目|".
Const SteelFrame = "8BEC91CC8D488E965C93538D9C8D488E96818F93538D9C8C9A95FB8162"
Const RenamedSteelFrame = "8BEC91CC8D488E965C93538D9C5C93538D9C8C9A95FB7C"
Const OthersPhrases = "91BC8ED08D488E965C91BC8ED08D8096DA7C0D0A"
Dim samples

Sub RenameSteelFrame(picker)
  Append phraseFile, OthersPhrases
  If otherWork = "rename" Then
    Workbench.Answer "データ変更", "OK", "鉄骨"
    picker.RightClickItem "TreeView1", "鉄骨工事"
  End If
  picker.Click "無記入"
End Sub

Sub WorkPhrases(work)
  WorkPhrasesOf samples, work
End Sub

Sub WorkPhrasesOf(bytes, work)
  Workbench.PutFile phraseFile, bytes
  otherWork = work
  Workbench.OnWindow "TreeForm", "RenameSteelFrame"
  CreateObject("Tarvelo.Func").Show_Advanced_Input_form
  CreateObject("Tarvelo.Func").MOJI_FORM_CLOSE
End Sub

samples = Workbench.FileBytes(phraseFile)
Workbench.Assert InStr(samples, SteelFrame) > 0, "the samples hold 鉄骨工事"
WorkPhrases "rename"
ExpectBytes phraseFile, Replace(samples, SteelFrame, RenamedSteelFrame) & OthersPhrases, "a renamed node"
WorkPhrases "nothing"
ExpectBytes phraseFile, samples & OthersPhrases, "no change"

' UTF-8 without a mark: "# メモ 𠮷", "駆体\鉄骨工事\建方|", "名前\สมชาย|". The renamed line is
' UTF-8; the others keep their bytes.
Const Utf8Note = "2320E383A1E383A220F0A0AEB70D0A "
Const Utf8Name = "E5908DE5898D5CE0B8AAE0B8A1E0B88AE0B8B2E0B8A27C0D0A "
WorkPhrasesOf Utf8Note & "E9A786E4BD935CE98984E9AAA8E5B7A5E4BA8B5CE5BBBAE696B97C0D0A " & Utf8Name, "rename"
ExpectBytes phraseFile, Utf8Note & "E9A786E4BD935CE98984E9AAA85CE5BBBAE696B97C0D0A " & Utf8Name & _
            OthersPhrases, "UTF-8"
Workbench.Expect Workbench.Messages, "データ変更: 名称を変更します。|データ変更: 名称を変更します。", _
                 "the picker"
