' The holiday calendar's three files as a user wrote them, in code page 932 with LF line ends: a
' chart and the calendar read them as meant, and closing the calendar writes only what changed,
' naming every file that could not be saved.
Workbench.Include "common/drawing.vbs"
Workbench.Include "common/holiday_marks.vbs"

Const ReadOnlyFile = 1
Const NormalFile = 0

Dim publicBytes, weekendBytes, leaveBytes
' "; 祝日一覧", "1103      文化の日", "0505 こどもの日です" (by hand, one space), "0101      元旦".
publicBytes = "3B208F6A93FA88EA97970A 3131303320202020202095B689BB82CC93FA0A " & _
              "303530352082B182C782E082CC93FA82C582B70A 303130312020202020208CB392550A"
' "0041", "0067", "0087": Sundays first.
weekendBytes = "303034310A 303036370A 303038370A"
' "1228-0103 現場休暇", "0707      創立記念日".
leaveBytes = "313232382D30313033208CBB8FEA8B7889C90A 30373037202020202020916E97A78B4C944F93FA0A"

Dim shown

Sub OpenCalendar(settings)
  settings.Choose "SSTab", "ｼｰﾄ作成"
  settings.Click "休日設定"
End Sub

Sub LeaveSettings(settings)
  settings.Click "Cancel"
End Sub

Sub CloseCalendar(calendar)
  Workbench.OnWindow "NetWork", "LeaveSettings"
  calendar.Click "閉じる"
End Sub

Sub LookAndClose(calendar)
  calendar.Choose "SSTab1", "祝祭日"
  shown = calendar.Items("List1")
  calendar.Choose "List1", 1
  shown = shown & " / " & calendar.Text("Text1")
  CloseCalendar calendar
End Sub

Sub AddHolidayAndLeave(calendar)
  calendar.Choose "SSTab1", "祝祭日"
  calendar.Fill "TUKI", "8"
  calendar.Fill "HI", "11"
  calendar.Choose "Combo1", "日付"
  calendar.Fill "Text1", "山の日"
  calendar.Click "Command1"
  calendar.Choose "SSTab1", "特別休暇"
  calendar.Fill "TUKI_1", "8"
  calendar.Fill "HI_1", "13"
  calendar.Fill "TUKI_2", "8"
  calendar.Fill "HI_2", "16"
  calendar.Fill "Text2", "夏季休暇"
  calendar.Click "Command4"
  CloseCalendar calendar
End Sub

Sub WorkCalendar(handler)
  Workbench.OnWindow "NetWork", "OpenCalendar"
  Workbench.OnWindow "HolidayColor_SETTING", handler
  CreateObject("Tarvelo.Func").NetWork_form
End Sub

Sub SetAttributes(name, attributes)
  CreateObject("Scripting.FileSystemObject").GetFile(HolidayFilePath(name)).Attributes = attributes
End Sub

Sub ExpectBytes(name, bytes, what)
  Workbench.Expect HolidayFileBytes(name), Replace(bytes, " ", ""), what & ": " & name
End Sub

Sub ExpectFilesAsWritten(what)
  ExpectBytes "祭日設定.ini", publicBytes, what
  ExpectBytes "土日設定.ini", weekendBytes, what
  ExpectBytes "特休設定.ini", leaveBytes, what
End Sub

StartWithOwnOptions
Workbench.PutFile HolidayFilePath("祭日設定.ini"), publicBytes
Workbench.PutFile HolidayFilePath("土日設定.ini"), weekendBytes
Workbench.PutFile HolidayFilePath("特休設定.ini"), leaveBytes

' The hand-written line names its day for the chart.
ExpectMarks Array(Array("2026/5/4", "5PF[こどもの日です] 9A 10U 17U"))

WorkCalendar "LookAndClose"
Workbench.Expect shown, "01月 01日                    |0101      元旦|" & _
                        "05月 05日                    |0505      こどもの日です|" & _
                        "11月 03日                    |1103      文化の日 / こどもの日です", "the list"
Workbench.Expect Workbench.Messages, "", "an unchanged calendar"
ExpectFilesAsWritten "closed unchanged"

SetAttributes "祭日設定.ini", ReadOnlyFile
WorkCalendar "CloseCalendar"
Workbench.Expect Workbench.Messages, "", "an unchanged calendar with a read-only file"
ExpectFilesAsWritten "closed unchanged with a read-only file"

SetAttributes "特休設定.ini", ReadOnlyFile
WorkCalendar "AddHolidayAndLeave"
Workbench.Expect Workbench.Messages, _
    "エラー: 書き込みできません。 /  / " & HolidayFilePath("祭日設定.ini") & "|" & _
    "エラー: 書き込みできません。 /  / " & HolidayFilePath("特休設定.ini"), "both files are named"
ExpectFilesAsWritten "both read-only"
SetAttributes "祭日設定.ini", NormalFile
SetAttributes "特休設定.ini", NormalFile
