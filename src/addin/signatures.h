// The public classes and the signatures of their methods, without the code behind them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "runtime/text.h"

namespace tarvelo::automation {

// Describes the callable classes as constant tables, so that a call can be checked and its values
// converted before the code behind it runs. Including addin/public_methods.inc under a local
// METHOD macro turns its rows into Method entries that point at the parameter arrays here.
// methods.cpp includes the same rows to build its handlers, so a method's index in kMethods is
// also its handler's index. PublicClass finds its methods by comparing names, which needs the rows
// of one class to stand together.
inline constexpr TextView kLibraryName = u"Tarvelo";

// Converted in methods.cpp has a case for each of these. kNone turns whatever it is given into
// Empty, and kVariant lets the value through unchanged.
enum class Type { kNone, kBoolean, kLong, kSingle, kString, kVariant };
using enum Type;

// Every parameter is passed by reference. Callers may use its name.
struct Parameter {
  TextView name;
  Type type;
  // When the argument is missing, an optional parameter receives Empty converted to its type,
  // while a required one makes the call fail with kArgumentNotOptional.
  bool optional = false;
};

inline constexpr Parameter kLongValue[] = {{u"IP", kLong}};
inline constexpr Parameter kSingleValue[] = {{u"IP", kSingle}};
inline constexpr Parameter kPresetNumber[] = {{u"It", kLong}};
inline constexpr Parameter kEventName[] = {{.name = u"MSG", .type = kString, .optional = true}};
inline constexpr Parameter kWorkbookName[] = {{u"NN", kString}};
inline constexpr Parameter kFieldRange[] = {
    {u"moji", kVariant}, {u"Start", kLong}, {u"Finish", kLong}};
inline constexpr Parameter kList[] = {{u"AppName", kString}, {u"Section", kString}};
// Copying the entries of kList keeps the names and types of the first two parameters the same in
// the list methods' signatures.
inline constexpr Parameter kListAndName[] = {kList[0], kList[1], {u"IP", kString}};
inline constexpr Parameter kListAndPosition[] = {kList[0], kList[1], {u"Cnt", kLong}};
inline constexpr Parameter kListItemAndPosition[] = {
    kList[0], kList[1], {u"IP", kString}, {u"Cnt", kLong}};
inline constexpr Parameter kClickedCell[] = {
    {u"SheetName", kString}, {u"行", kLong}, {u"列", kLong}, {u"Ind", kVariant}};
inline constexpr Parameter kBaseParameters[] = {
    {u"KAKUDA", kSingle}, {u"KAKUDA1", kSingle}, {u"SOFx", kSingle}, {u"SOFy", kSingle},
    {u"S_r", kSingle},    {u"E_r", kSingle},     {u"EOFx", kSingle}, {u"EOFy", kSingle},
    {u"LH", kSingle},     {u"r", kSingle},       {u"SY", kSingle},   {u"y3", kSingle},
    {u"Loy1", kSingle},   {u"Lox1", kSingle},    {u"Lox2", kSingle}, {u"RH", kSingle},
    {u"Roy1", kSingle},   {u"Rox1", kSingle},    {u"Rox2", kSingle}, {u"Ey", kSingle},
    {u"y4", kSingle}};
inline constexpr Parameter kKeisanParameters[] = {
    {u"Hndl", kString}, {u"X1", kSingle},   {u"Y1", kSingle},   {u"X2", kSingle},
    {u"Y2", kSingle},   {u"x5", kSingle},   {u"y5", kSingle},   {u"x6", kSingle},
    {u"y6", kSingle},   {u"SOFx", kSingle}, {u"SOFy", kSingle}, {u"EOFx", kSingle},
    {u"EOFy", kSingle}, {u"Loy1", kSingle}, {u"Lox1", kSingle}, {u"Lox2", kSingle},
    {u"Roy1", kSingle}, {u"Rox1", kSingle}, {u"Rox2", kSingle}, {u"LCx", kSingle},
    {u"LCy", kSingle},  {u"RCx", kSingle},  {u"RCy", kSingle},  {u"SX", kSingle},
    {u"SY", kSingle},   {u"y3", kSingle},   {u"r", kSingle},    {u"Ex", kSingle},
    {u"Ey", kSingle},   {u"x4", kSingle},   {u"y4", kSingle},   {u"x3", kSingle},
    {u"S_r", kSingle},  {u"E_r", kSingle}};

// What becomes of a call that comes while a command is under way: addin/public_methods.inc says
// which methods are which.
enum class WhileBusy { kTurnedAway, kAnswers, kHeld, kClosing };
using enum WhileBusy;

// HandlerOf subtracts kMethods from a row's address to find the handler, so pass rows on by
// reference: a copy would give a meaningless index.
struct Method {
  TextView class_name;
  TextView name;
  Type result;
  // Its size is the exact number of arguments that Invoke demands, optional ones included.
  std::span<const Parameter> parameters;
  // While a command runs, kTurnedAway and kHeld both return an empty result at once, but kHeld
  // also queues the call for later. kAnswers and kClosing go ahead.
  WhileBusy while_busy;
};

inline constexpr Method kMethods[] = {
#define METHOD(owner, name, result, parameters, busy, ...) \
  {u## #owner, u## #name, result, parameters, busy},
#include "addin/public_methods.inc"
};

struct PublicClass {
  TextView name;
  // Goes into the identifiers of the class and its interface, so it never changes.
  uint8_t number;

  // The class's rows of kMethods.
  constexpr std::span<const Method> Methods() const {
    // The search ends only at a matching row, so `name` must be that of a class with at least one
    // method.
    size_t first = 0;
    while (kMethods[first].class_name != name) ++first;
    // Stops at the first row of another class. With the class at rows 3, 4 and 5, `first` is 3,
    // `end` is 6 and the span holds 3 rows; a row of the same class further down would be left
    // out.
    size_t end = first;
    while (end < std::size(kMethods) && kMethods[end].class_name == name) ++end;
    return std::span{kMethods}.subspan(first, end - first);
  }
};

inline constexpr PublicClass kClasses[] = {{u"RGLINE", 1},
                                           {u"RGMenuListSetting", 2},
                                           {u"RGSetting", 3},
                                           {u"Func", 4},
                                           {u"DLine", 5},
                                           {u"MouseClick_ThreePoint", 6},
                                           {u"MouseClick_RightClick", 7},
                                           {u"Toolbar_Style", 8},
                                           {u"One_Click", 9},
                                           {u"RGJOINT", 10},
                                           {u"RGBASE", 11}};

}  // namespace tarvelo::automation
