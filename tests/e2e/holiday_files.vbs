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

' Adds a holiday, and a leave from 8/13 to 8/16.
Sub AddDays(calendar, month, day, holiday, leave)
  calendar.Choose "SSTab1", "祝祭日"
  calendar.Fill "TUKI", month
  calendar.Fill "HI", day
  calendar.Choose "Combo1", "日付"
  calendar.Fill "Text1", holiday
  calendar.Click "Command1"
  calendar.Choose "SSTab1", "特別休暇"
  calendar.Fill "TUKI_1", "8"
  calendar.Fill "HI_1", "13"
  calendar.Fill "TUKI_2", "8"
  calendar.Fill "HI_2", "16"
  calendar.Fill "Text2", leave
  calendar.Click "Command4"
End Sub

Sub AddHolidayAndLeave(calendar)
  AddDays calendar, "8", "11", "山の日", "夏季休暇"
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

' A week ticked on the Saturday page brings its own line and leaves the Sunday lines, written one
' week a line with a note, as they are.
Dim saturdays, sundays
' "; 土曜は第2・第4", "0067 第2土曜", "0087 第4土曜".
saturdays = "3B209379976A82CD91E632814591E6340D0A 303036372091E6329379976A0D0A 303038372091E6349379976A0D0A "
' "; 日曜は毎週（週ごとに書く）", then "0051 第1日曜" to "0091 第5日曜".
sundays = "3B2093FA976A82CD96888F5481698F5482B282C682C98F9182AD816A0D0A 303035312091E63193FA976A0D0A " & _
          "303036312091E63293FA976A0D0A 303037312091E63393FA976A0D0A 303038312091E63493FA976A0D0A " & _
          "303039312091E63593FA976A0D0A"
Const FirstSaturday = "303035370D0A "

Sub TickFirstSaturday(calendar)
  calendar.Click "Check1(1)"
  CloseCalendar calendar
End Sub

Workbench.PutFile HolidayFilePath("土日設定.ini"), saturdays & sundays
WorkCalendar "TickFirstSaturday"
ExpectBytes "土日設定.ini", "3B209379976A82CD91E632814591E6340D0A " & FirstSaturday & _
    "303036372091E6329379976A0D0A 303038372091E6349379976A0D0A " & sundays, "one week a line"
' "0041 毎週日曜", "0061 第2日曜（念のため）", then "0067 第2土曜".
sundays = "303034312096888F5493FA976A0D0A 303036312091E63293FA976A8169944F82CC82BD82DF816A0D0A "
saturdays = "303036372091E6329379976A0D0A"
Workbench.PutFile HolidayFilePath("土日設定.ini"), sundays & saturdays
WorkCalendar "TickFirstSaturday"
ExpectBytes "土日設定.ini", sundays & FirstSaturday & saturdays, "a Sunday line that repeats a week"
Workbench.Expect Workbench.Messages, "", "a ticked Saturday"

' Another program adds a day while the calendar is open: it stays, whatever the calendar changes.
' "; 祝日", "0101      元旦", "0505      こどもの日"; the other program's "0811      山の日".
publicBytes = "3B208F6A93FA0D0A 303130312020202020208CB392550D0A 3035303520202020202082B182C782E082CC93FA0D0A "
Const OtherProgramsDay = "303831312020202020208E5282CC93FA0D0A "
Dim changeCalendar

Sub AddDayMeanwhile(calendar)
  Dim path
  path = HolidayFilePath("祭日設定.ini")
  Workbench.PutFile path, Workbench.FileBytes(path) & OtherProgramsDay
  If changeCalendar = "leave" Then
    calendar.Choose "SSTab1", "特別休暇"
    calendar.Click "Command5"
  ElseIf changeCalendar = "holiday" Then
    calendar.Choose "SSTab1", "祝祭日"
    calendar.Fill "TUKI", "11"
    calendar.Fill "HI", "3"
    calendar.Choose "Combo1", "日付"
    calendar.Fill "Text1", "文化の日"
    calendar.Click "Command1"
  End If
  CloseCalendar calendar
End Sub

For Each changeCalendar In Array("nothing", "leave", "holiday")
  Workbench.PutFile HolidayFilePath("祭日設定.ini"), publicBytes
  WorkCalendar "AddDayMeanwhile"
  If changeCalendar = "holiday" Then
    ' "1103      文化の日" comes after the other program's day, as in the calendar's list.
    ExpectBytes "祭日設定.ini", publicBytes & OtherProgramsDay & _
                "3131303320202020202095B689BB82CC93FA0D0A", "another program's day, with " & changeCalendar
  Else
    ExpectBytes "祭日設定.ini", publicBytes & OtherProgramsDay, "another program's day, with " & changeCalendar
  End If
Next
Workbench.Expect Workbench.Messages, "", "another program's day"

' Another program holds the file open without sharing, as the calendar opens or before it closes:
' the message names the file and says that it could not be read. The leave is saved.
Dim held

Sub HoldPublicHolidays()
  Set held = CreateObject("Scripting.FileSystemObject").OpenTextFile(HolidayFilePath("祭日設定.ini"), 8)
End Sub

Sub AddThenHold(calendar)
  AddDays calendar, "7", "7", "七夕", "盆"
  HoldPublicHolidays
  CloseCalendar calendar
End Sub

Const CannotRead = "エラー: 読み込みできません。 /  / "
leaveBytes = "313232382D30313033208CBB8FEA8B7889C90D0A"
Workbench.PutFile HolidayFilePath("祭日設定.ini"), publicBytes
Workbench.PutFile HolidayFilePath("特休設定.ini"), leaveBytes
WorkCalendar "AddThenHold"
held.Close
Workbench.Expect Workbench.Messages, CannotRead & HolidayFilePath("祭日設定.ini"), "held at closing"
ExpectBytes "祭日設定.ini", publicBytes, "held at closing"
' "0813-0816 盆" before the other period.
ExpectBytes "特休設定.ini", "303831332D3038313620967E0D0A " & leaveBytes, "the leave, saved"

HoldPublicHolidays
Workbench.OnWindow "NetWork", "OpenCalendar"
Workbench.OnWindow "NetWork", "LeaveSettings"
CreateObject("Tarvelo.Func").NetWork_form
held.Close
Workbench.Expect Workbench.Messages, CannotRead & HolidayFilePath("祭日設定.ini"), "held at opening"
