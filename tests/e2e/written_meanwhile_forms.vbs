' Another program writes to the preset file while the settings form is open, and to the template
' files while the week dialog is: a deletion or a save is made around its lines, and a file that the
' user did not change is not written.
Option Explicit
Workbench.Include "common/drawing.vbs"
Workbench.Include "common/file_bytes.vbs"

Dim fso, folder, presetFile, goalFile, weekFile, otherWork, held
Set fso = CreateObject("Scripting.FileSystemObject")
folder = Workbench.DocumentsFolder & "\ソルネア保存データ\"
presetFile = folder & "トリメアライン属性.txt"
goalFile = folder & "安全衛生目標.ini"
weekFile = folder & "週間工程表.ini"

' The other program's preset "他社," and goal "他社の目標", in code page 932.
Const OthersPreset = "91BC8ED02C0D0A"
Const OthersGoal = "91BC8ED082CC96DA95570D0A"

' The lines of a file's bytes, each with its CR LF.
Function HexLines(bytes)
  Dim lines, start, at
  Set lines = CreateObject("Scripting.Dictionary")
  start = 1
  For at = 1 To Len(bytes) - 3 Step 2
    If Mid(bytes, at, 4) = "0D0A" Then
      lines.Add lines.Count, Mid(bytes, start, at + 4 - start)
      start = at + 4
    End If
  Next
  HexLines = lines.Items
End Function

' The bytes without the second line that is no comment.
Function WithoutSecondPreset(bytes)
  Dim line, presets
  presets = 0
  For Each line In HexLines(bytes)
    If line <> "0D0A" And Left(line, 2) <> "23" Then presets = presets + 1
    If presets <> 2 Or line = "0D0A" Or Left(line, 2) = "23" Then
      WithoutSecondPreset = WithoutSecondPreset & line
    Else
      presets = presets + 1
    End If
  Next
End Function

Sub DeleteSecondPreset(form)
  form.Choose "SSTab", "ライン属性編集"
  form.Choose "ListBox2", 1
  If otherWork = "append" Then Append presetFile, OthersPreset
  If otherWork = "delete" Then fso.DeleteFile presetFile
  If otherWork = "hold" Then Set held = fso.OpenTextFile(presetFile, 8)
  Workbench.Answer "やり直しは出来ません", "はい*"
  form.Click "属性削除"
  If otherWork = "hold" Then held.Close
  If otherWork = "append" Then
    Workbench.Expect Right(form.Items("ListBox2"), 3), "|他社", "the list shows the file as written"
  End If
  form.Click "Cancel"
End Sub

Sub DeletePreset(work)
  otherWork = work
  Workbench.OnWindow "NetWork", "DeleteSecondPreset"
  CreateObject("Tarvelo.Func").NetWork_form
End Sub

StartQuietly

Dim presets
presets = Workbench.FileBytes(presetFile)
DeletePreset "append"
ExpectBytes presetFile, WithoutSecondPreset(presets) & OthersPreset, "a deletion"
Const Question = "やり直しは出来ません: 属性名「 黒　○―○　 文字(透) 」を削除しても良いですか？"
Workbench.Expect Workbench.Messages, Question, "a deletion"

' A file deleted meanwhile is written anew from the list; one held open is named and left alone.
Workbench.PutFile presetFile, presets
DeletePreset "delete"
ExpectBytes presetFile, WithoutSecondPreset(presets), "deleted meanwhile"
Workbench.PutFile presetFile, presets
DeletePreset "hold"
ExpectBytes presetFile, presets, "held at saving"
Workbench.Expect Workbench.Messages, Question & "|" & Question & "|エラー: データが保存出来ません。 /  / " & _
                                     presetFile, "held at saving"

' The week dialog: "Co", "Pr", "De", "L", "C", "R", "1", "2027/1/4", "2027/1/1", "2027/12/31", and
' the goals "A" and "B".
Const WeekRest = "44650D0A4C0D0A430D0A520D0A310D0A323032372F312F340D0A323032372F312F310D0A323032372F31322F33310D0A"
Const Goals = "410D0A420D0A"

Sub OpenWeek(form)
  form.Choose "SSTab", "ｼｰﾄ作成"
  form.Click "Command6"
End Sub

Sub LeaveSettings(form)
  form.Click "Cancel"
End Sub

' The other program appends a goal and changes the company; the user changes the project and adds
' a goal "F".
Sub SaveWeek(dialog)
  Append goalFile, OthersGoal
  If otherWork = "change" Then
    Workbench.PutFile weekFile, "91BC8ED00D0A 50720D0A" & WeekRest
    dialog.Choose "SSTab1", "概要"
    dialog.Fill "Text1(2)", "新工事"
    dialog.Choose "SSTab1", "安全・衛生"
    Workbench.Answer "新規追加", "OK", "F"
    dialog.Click "Command2"
  End If
  If otherWork = "nothing" Then
    SetReadOnly goalFile, True
    SetReadOnly weekFile, True
  End If
  If otherWork = "delete" Then
    fso.DeleteFile goalFile
    fso.DeleteFile weekFile
  End If
  If otherWork = "hold" Then
    Set held = fso.OpenTextFile(goalFile, 8)
    dialog.Choose "SSTab1", "概要"
    dialog.Fill "Text1(2)", "新工事"
  End If
  Workbench.OnWindow "NetWork", "LeaveSettings"
  dialog.Click "Command5"
  If otherWork = "hold" Then
    held.Close
    Workbench.Assert dialog.IsOpen, "a refused save leaves the dialog open"
    dialog.Click "Command6"
  End If
End Sub

Sub WorkWeek(work)
  Workbench.PutFile goalFile, Goals
  Workbench.PutFile weekFile, "436F0D0A 50720D0A" & WeekRest
  otherWork = work
  Workbench.OnWindow "NetWork", "OpenWeek"
  Workbench.OnWindow "HINAGATA_Week", "SaveWeek"
  CreateObject("Tarvelo.Func").NetWork_form
End Sub

WorkWeek "change"
ExpectBytes goalFile, Goals & "460D0A" & OthersGoal, "the goals"
ExpectBytes weekFile, "91BC8ED00D0A 90568D488E960D0A" & WeekRest, "the fields"
Workbench.Expect Workbench.Messages, "新規追加: 安全衛生目標を入力して下さい。", "a save"

WorkWeek "nothing"
SetReadOnly goalFile, False
SetReadOnly weekFile, False
ExpectBytes goalFile, Goals & OthersGoal, "no change"
ExpectBytes weekFile, "436F0D0A 50720D0A" & WeekRest, "no change"
Workbench.Expect Workbench.Messages, "", "no change"

WorkWeek "delete"
ExpectBytes goalFile, Goals, "deleted meanwhile"
ExpectBytes weekFile, "436F0D0A 50720D0A" & WeekRest, "deleted meanwhile"

WorkWeek "hold"
ExpectBytes goalFile, Goals & OthersGoal, "held at saving"
ExpectBytes weekFile, "436F0D0A 50720D0A" & WeekRest, "held at saving"
Workbench.Expect Workbench.Messages, "エラー: 書き込みできません。 /  / " & goalFile, "held at saving"
