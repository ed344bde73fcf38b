// Connects the rows of addin/public_methods.inc to their code, and calls them.
#include "addin/methods.h"

#include <optional>
#include <vector>

#include "addin/accessors.h"
#include "addin/commands.h"
#include "addin/dline_methods.h"
#include "addin/drawing_methods.h"
#include "addin/lifecycle.h"
#include "addin/list_methods.h"
#include "addin/signatures.h"
#include "attributes/layers.h"
#include "attributes/presets.h"
#include "core/folders.h"
#include "core/session.h"
#include "core/settings.h"
#include "drawing/command_bars.h"
#include "drawing/history.h"
#include "drawing/right_click.h"
#include "drawing/three_click.h"
#include "forms/display.h"
#include "redraw/history_dialog.h"
#include "redraw/marking.h"
#include "runtime/object.h"
#include "settings_dialogs/maintenance.h"
#include "sheets/holiday_toggle.h"
#include "sheets/sheet_name.h"
#include "text/label_editor.h"
#include "text/phrase_input.h"
#include "toolbars/cell_menu.h"
#include "toolbars/menus.h"
#include "toolbars/preset_list.h"
#include "toolbars/refreshers.h"
#include "toolbars/toolbar.h"

namespace tarvelo::automation {
namespace {

void DoNothing(Session&) {}

// For a method whose call succeeds whatever becomes of its work.
template <class Function>
Handler CarryingOn(Function function) {
  const Handler handler = ToHandler(function);
  return [handler](Session& session, std::span<Argument> arguments) {
    CarryOn([&] { handler(session, arguments); });
    return Variant{};
  };
}

// A reader that leaves the conversion to its method's result type.
Handler StoredText(SettingKey key, std::optional<TextView> fallback = std::nullopt) {
  key.fallback = fallback.value_or(key.fallback);
  return [key](Session& session, std::span<Argument>) { return ReadSetting(session, key); };
}

const Handler& HandlerOf(const Method& method) {
  static const Handler handlers[] = {
#define METHOD(owner, name, result, parameters, busy, ...) ToHandler(__VA_ARGS__),
#include "addin/public_methods.inc"
  };
  return handlers[&method - kMethods];
}

Variant Converted(const Variant& value, Type type) {
  switch (type) {
    case kNone:
      return Empty{};
    case kBoolean:
      return ToBool(value);
    case kLong:
      return ToInt32(value);
    case kSingle:
      return ToSingle(value);
    case kString:
      return ToText(value);
    case kVariant:
      break;
  }
  return value;
}

Variant ValueFor(const Parameter& parameter, const Variant& given) {
  if (given.IsMissing()) {
    if (!parameter.optional) throw Error(kArgumentNotOptional);
    return Converted(Empty{}, parameter.type);
  }
  if (!given.IsObject()) return Converted(given, parameter.type);
  // No method takes an object, so one such as a cell stands for its value.
  if (!given.AsObject()) throw Error(kNoObject);
  return Converted(given.AsObject()->Get("", {}), parameter.type);
}

const Method& MethodNamed(TextView name) {
  for (const Method& method : kMethods) {
    if (EqualsIgnoreCase(Text{method.class_name} + u"." + Text{method.name}, name)) return method;
  }
  throw Error(kUnknownMember);
}

}  // namespace

Variant Invoke(Session& session, const Method& method, std::span<Argument> arguments) {
  if (arguments.size() != method.parameters.size()) throw Error(kWrongArgumentCount);
  // One command at a time: a key or menu entry that comes in the middle of another does nothing,
  // since it would work on the same history. An event that only keeps the menus and the add-in in
  // step with Excel, such as the workbook hook after the command has opened a workbook, is made
  // when the command is over, each in its turn, so that the end is as if it had come then.
  if (session.display.IsBusy() && method.while_busy != kAnswers && method.while_busy != kClosing) {
    if (method.while_busy == kHeld) {
      session.display.AfterCommand(
          [&session, &method, held = std::vector(arguments.begin(), arguments.end())]() mutable {
            Invoke(session, method, held);
          });
    }
    return Converted(Empty{}, method.result);
  }
  // One that runs whatever is under way sees for itself whether it is a command of its own.
  std::optional<forms::CommandUnderWay> command;
  if (method.while_busy != kClosing) command.emplace(session.display);
  for (size_t at = 0; at < arguments.size(); ++at) {
    arguments[at] = {ValueFor(method.parameters[at], arguments[at].value)};
  }
  return Converted(HandlerOf(method)(session, arguments), method.result);
}

Variant CallByName(Session& session, TextView name, std::span<Variant> variables) {
  const Method& method = MethodNamed(name);
  if (variables.size() > method.parameters.size()) throw Error(kWrongArgumentCount);
  std::vector<Argument> arguments(method.parameters.size());
  for (size_t at = 0; at < variables.size(); ++at) arguments[at].value = variables[at];
  const ScopeExit write_back{[&] {
    for (size_t at = 0; at < variables.size(); ++at) {
      if (arguments[at].written) variables[at] = arguments[at].value;
    }
  }};
  return Invoke(session, method, arguments);
}

}  // namespace tarvelo::automation
