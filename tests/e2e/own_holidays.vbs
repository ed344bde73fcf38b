' A user's own public holidays, here an older law's, are kept as they stand and marked as they say.
Workbench.Include "common/drawing.vbs"
Workbench.Include "common/holiday_marks.vbs"

Const Holidays = "祭日設定.ini"
StartWithOwnOptions
Dim cases, before
WriteHolidayFile Holidays, Array("0101      元旦", "0162      成人の日", "0211      建国記念の日", _
                                 "0321      春分の日", "0429      昭和の日", "0503      憲法記念日", _
                                 "0504      みどりの日", "0505      子供の日", "0772      海の日", _
                                 "0923      秋分の日", "0972      敬老の日", "1062      体育の日", _
                                 "1103      文化の日", "1123      勤労感謝の日", "1223      天皇誕生日")
before = HolidayFileBytes(Holidays)

' Start, and the marks of its two weeks under the second and fourth Saturdays and every Sunday.
cases = Array( _
    Array("2026/10/5", "10A 11U 12PF[体育の日] 18U"), _
    Array("2026/12/14", "20U 23PF[天皇誕生日] 26A 27U"), _
    Array("2026/3/16", "21PF[春分の日] 22U 28A 29U"), _
    Array("2026/2/16", "22U 28A 1U"))
ExpectMarks cases

Workbench.Expect HolidayFileBytes(Holidays), before, "the user's file"
