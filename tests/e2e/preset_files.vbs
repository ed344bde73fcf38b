' The preset file and the function-key file, as the settings form's list of presets and the layer
' dialog change them: what is not theirs keeps its bytes, and a save that is refused leaves the
' settings form as usable as one that succeeds.
Option Explicit
Workbench.Include "common/drawing.vbs"
Workbench.Include "common/file_bytes.vbs"

Dim files, folder, presetFile, keyFile, edited, layerKeys, newLayer

Sub RenameLayer(dialog)
  dialog.Click "ListLayer", 100, 8
  dialog.Keys layerKeys
  Workbench.Answer "画層名変更", "OK", newLayer
  dialog.Click "名前変更"
  dialog.Click "OK"
End Sub

Sub ForgetMessages()
  Dim told
  told = Workbench.Messages
End Sub

Function Refusal()
  Refusal = "エラー: データが保存出来ません。 /  / " & presetFile
End Function

Sub OpenPresets(form)
  form.Choose "SSTab", "ライン属性編集"
  form.Choose "ListBox2", 0
End Sub

Sub DeleteFirstPreset(form)
  OpenPresets form
  Workbench.Answer "やり直しは出来ません", "はい*"
  form.Click "属性削除"
  form.Click "Cancel"
End Sub

' The arrows must not keep the mouse after the message of a move that could not be saved.
Sub MoveRefusedThenCancel(form)
  OpenPresets form
  Workbench.Answer "エラー", "OK"
  form.StepDown "SB"
  form.Click "Cancel"
  Workbench.Assert Not form.IsOpen, "one click on Cancel closes the form"
  Workbench.Expect Workbench.Messages, Refusal(), "the refusal"
End Sub

' Nor may they step again while the pointer rests on them.
Sub MoveRefusedThenRest(form)
  OpenPresets form
  Workbench.Answer "エラー", "OK"
  form.StepDown "SB"
  form.Hover "SB", 10, 45
  Workbench.Wait 1000
  Workbench.Expect Workbench.Messages, Refusal(), "one refusal"
  form.Click "Cancel"
End Sub

Sub MoveRefusedThenEdit(form)
  OpenPresets form
  Workbench.Answer "エラー", "OK"
  form.StepDown "SB"
  Workbench.OnWindow "Zksi_CHG", "LeaveEditor"
  form.DoubleClickItem "ListBox2", 1
  Workbench.Assert edited, "a double click opens the editor"
End Sub

Sub LeaveEditor(editor)
  edited = True
  Workbench.Answer "エラー", "OK"
  Workbench.OnWindow "NetWork", "MoveSaved"
  editor.Keys "{ESC}"
End Sub

Sub MoveSaved(form)
  Dim before
  SetReadOnly presetFile, False
  form.Choose "ListBox2", 0
  before = Split(form.Items("ListBox2"), "|")
  form.StepDown "SB"
  Workbench.Wait 1000
  Workbench.Expect form.Text("ListBox2"), before(0), "the moved preset"
  Workbench.Expect form.Value("ListBox2"), 1, "moved one place"
  form.Click "Cancel"
  Workbench.Assert Not form.IsOpen, "one click on Cancel closes the form"
End Sub

StartQuietly
Set files = CreateObject("Scripting.FileSystemObject")
folder = Workbench.DocumentsFolder & "\ソルネア保存データ\"
presetFile = folder & "トリメアライン属性.txt"
keyFile = folder & "ファンクションキーリスト.txt"

' A layer that no preset holds: the preset file keeps its bytes, a user's comment "# メモ" first,
' and may be read-only.
Dim presets
presets = "2320838183820D0A" & Workbench.FileBytes(presetFile)
Workbench.PutFile presetFile, presets
SetReadOnly presetFile, True
layerKeys = "{DOWN}{DOWN}"
newLayer = "ｶﾞｿｳ3"
Workbench.OnWindow "LayerForm", "RenameLayer"
CreateObject("Tarvelo.Func").Layer_Show
Workbench.Expect Workbench.Messages, "画層名変更: 新しい画層名を入力して下さい。", "no message but the question"
Workbench.Expect Workbench.FileBytes(presetFile), presets, "the read-only preset file"
SetReadOnly presetFile, False
layerKeys = "{END}"
newLayer = "層5"
Workbench.OnWindow "LayerForm", "RenameLayer"
CreateObject("Tarvelo.Func").Layer_Show
Workbench.Expect Workbench.FileBytes(presetFile), presets, "the preset file"
Workbench.Expect Workbench.FileBytes(folder & "トリメア画層リスト.txt"), _
    "312C89E69177310D0A312C89E69177320D0A312CB6DEBFB3330D0A312C89E69177340D0A312C9177350D0A", _
    "the layers"

' An older version's function-key file with a user's note, "注:5", and a line for no key, "F13:4".
Workbench.PutFile keyFile, "46313A32 0D0A 928D3A35 0D0A 46323A31 0D0A 46333A34 0D0A 4631333A34 0D0A"
Workbench.OnWindow "NetWork", "DeleteFirstPreset"
CreateObject("Tarvelo.Func").NetWork_form
Workbench.Expect Workbench.FileBytes(keyFile), _
    "46313A310D0A928D3A350D0A46323A300D0A46333A330D0A4631333A340D0A", "the keys after a delete"
ForgetMessages

SetReadOnly presetFile, True
Workbench.OnWindow "NetWork", "MoveRefusedThenCancel"
CreateObject("Tarvelo.Func").NetWork_form
Workbench.OnWindow "NetWork", "MoveRefusedThenRest"
CreateObject("Tarvelo.Func").NetWork_form
Workbench.OnWindow "NetWork", "MoveRefusedThenEdit"
CreateObject("Tarvelo.Func").NetWork_form
