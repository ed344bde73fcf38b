// The command bars and their controls.
#include "spreadsheet/automation/objects.h"

namespace standin {
namespace {

using tarvelo::Error;
using tarvelo::kInvalidArgument;

// Exposes the application's command bars and their controls to macros as automation objects. Each
// struct is a light handle that holds the host and a shared pointer into the model, and its
// Members() table ties names to reads and writes of that model. The path runs from Bars through
// Bar to Controls, where ControlObject picks a Button, Popup or ComboBox by the control's type,
// and a Popup leads to a further Controls. State lives in the model alone, so two handles to one
// control see each other's changes.
Variant ControlObject(const HostPtr& host, const ControlPtr& control);

struct Controls : Subject {
  // Shares the ownership of the bar or popup that holds the list.
  std::shared_ptr<ControlList> list;

  // A caption matches with or without the sign of its access key.
  Variant Item(const Args& arguments) const {
    // Text is looked up as a caption and anything else is converted to a position from 1, so the
    // text "2" means a caption and not the second control.
    const Text* caption = arguments[0].If<Text>();
    if (!caption)
      return ControlObject(host, ItemAt(*list, arguments.Int(0), tarvelo::kSubscriptOutOfRange));
    // Both sides lose every & and their case, so "file" finds "&File". The first match wins when
    // captions repeat.
    const auto plain = [](TextView text) {
      return tarvelo::ToLower(tarvelo::ReplaceAll(text, u"&", u""));
    };
    for (const ControlPtr& control : *list) {
      if (plain(control->caption) == plain(*caption)) return ControlObject(host, control);
    }
    // An unknown caption gives a different error from a position out of range.
    throw Error(kInvalidArgument);
  }

  // The arguments are Type, Id, Parameter, Before and Temporary.
  Variant Add(const Args& arguments) const {
    // A Type left out counts as 1, and OneOf refuses other numbers before the cast can make an
    // enum value of them.
    const auto type = static_cast<ControlType>(OneOf(arguments.IntOr(0, 1), {1, 4, 10}));
    // One past the last position, so that a missing Before appends. With 3 controls, end is 4, and
    // Before = 2 inserts at offset 1 and pushes the old second control to third.
    const auto end = static_cast<int32_t>(list->size()) + 1;
    const int32_t before = arguments.IntOr(3, end);
    if (before < 1 || before > end) throw Error(tarvelo::kSubscriptOutOfRange);
    // insert returns the place of the new control, from which the handle takes its own share.
    return ControlObject(host, *list->insert(list->begin() + (before - 1),
                                             std::make_shared<Control>(Control{type})));
  }

  static Class<Controls> Members() {
    Class<Controls> members{"CommandBarControls"};
    members.Items([](Controls& self) { return self.list->size(); }, &Controls::Item);
    members.Action("Add", 5, &Controls::Add);
    return members;
  }
};

struct Entry : Subject {
  ControlPtr control;

  // Class::Field reads and writes through this, so the table needs no more than a pointer to the
  // member of Control.
  Control& Target() const { return *control; }

  // Takes the derived struct as Self because the derived Members() must return a Class of its own
  // type and goes on adding to this table.
  template <class Self>
  static Class<Self> CommonMembers(std::string_view class_name) {
    Class<Self> members{class_name};
    members.ReadOnly("Type", [](Self& self) { return static_cast<int32_t>(self.control->type); });
    members.ReadOnly("BuiltIn", [](Self& self) { return self.control->built_in; });
    members.Field("Caption", &Control::caption);
    members.Field("OnAction", &Control::on_action);
    members.Field("TooltipText", &Control::tooltip_text);
    members.Field("BeginGroup", &Control::begin_group);
    members.Field("Visible", &Control::visible);
    members.Field("Enabled", &Control::enabled);
    return members;
  }
};

struct Button : Entry {
  static Class<Button> Members() {
    auto members = CommonMembers<Button>("CommandBarButton");
    members.Field("FaceId", &Control::face_id);
    members.Field("State", &Control::state);
    return members;
  }
};

struct Popup : Entry {
  static Class<Popup> Members() {
    auto members = CommonMembers<Popup>("CommandBarPopup");
    members.Collection("Controls", [](Popup& self) {
      // This pointer owns the popup but points at its list, so the list lives on while a macro
      // holds it, even if the popup has left its bar.
      return Expose(Controls{self, {self.control, &self.control->controls}});
    });
    return members;
  }
};

struct ComboBox : Entry {
  // 0 stands for no choice and the items count from 1, so with three items 0 to 3 are accepted.
  void Choose(const Variant& value) const {
    const int32_t index = tarvelo::ToInt32(value);
    if (index < 0 || index > std::ssize(control->items)) RefuseArgument();
    control->list_index = index;
  }

  void Clear() const {
    control->items.clear();
    // An index left over from the old items would make Chosen ask for an item that is gone, and
    // at() would throw.
    control->list_index = 0;
  }

  Text Chosen() const {
    return control->list_index == 0 ? Text{} : control->items.at(control->list_index - 1);
  }

  static Class<ComboBox> Members() {
    auto members = CommonMembers<ComboBox>("CommandBarComboBox");
    members.Field("DropDownWidth", &Control::drop_down_width);
    members.ReadOnly("ListCount", [](ComboBox& self) {
      return static_cast<int32_t>(self.control->items.size());
    });
    members.Property(
        "ListIndex", [](ComboBox& self) { return self.control->list_index; }, &ComboBox::Choose);
    members.ReadOnly("Text", &ComboBox::Chosen);
    members.Query("List", 1, [](ComboBox& self, const Args& arguments) {
      return ItemAt(self.control->items, arguments.Int(0), kInvalidArgument);
    });
    // Appending at the end leaves list_index pointing at the same item as before.
    members.Action("AddItem", 1, [](ComboBox& self, const Args& arguments) {
      self.control->items.push_back(arguments.String(0));
    });
    members.Action("Clear", 0, &ComboBox::Clear);
    return members;
  }
};

// A type that is neither popup nor combo box becomes a Button. The derived structs add no fields,
// so one Entry can fill the base of whichever is chosen.
Variant ControlObject(const HostPtr& host, const ControlPtr& control) {
  const Entry entry{{host}, control};
  if (control->type == ControlType::kPopup) return Expose(Popup{entry});
  if (control->type == ControlType::kComboBox) return Expose(ComboBox{entry});
  return Expose(Button{entry});
}

struct Bar : Subject {
  CommandBarPtr bar;

  CommandBar& Target() const { return *bar; }

  // Matches by name, so a bar whose name is not among the built-in ones keeps its controls.
  // Position is left alone.
  void Reset() const {
    for (const CommandBarPtr& fresh : BuiltInCommandBars(App().version)) {
      if (fresh->name == bar->name) bar->controls = fresh->controls;
    }
  }

  void Delete() const {
    if (bar->built_in) Refuse(u"組み込みのコマンド バーは削除できません。");
    // Compares pointers, not names. Handles that a macro still holds keep the bar itself alive.
    std::erase(App().command_bars, bar);
  }

  void ShowPopup(const Args& arguments) const {
    std::optional<Point> position;
    if (arguments.Has(0)) {
      // PointAt needs both coordinates and throws before the bar is moved, so a call with just the
      // first one changes nothing. Without arguments the position stays empty and the bar keeps
      // its place.
      position = arguments.PointAt(0);
      bar->left = arguments.Int(0);
      bar->top = arguments.Int(1);
    }
    if (App().hooks.show_popup) App().hooks.show_popup(*bar, position);
  }

  static Class<Bar> Members() {
    Class<Bar> members{"CommandBar"};
    members.ReadOnly("Name", [](Bar& self) { return self.bar->name; });
    members.Field("Left", &CommandBar::left);
    members.Field("Top", &CommandBar::top);
    members.Collection("Controls", [](Bar& self) {
      return Expose(Controls{self, {self.bar, &self.bar->controls}});
    });
    members.Action("Reset", 0, &Bar::Reset);
    members.Action("Delete", 0, &Bar::Delete);
    members.Action("ShowPopup", 2, &Bar::ShowPopup);
    return members;
  }
};

struct Bars : Subject {
  Variant Item(const Args& arguments) const {
    const Text* name = arguments[0].If<Text>();
    const CommandBarPtr bar =
        name ? App().FindCommandBar(*name)
             : ItemAt(App().command_bars, arguments.Int(0), tarvelo::kSubscriptOutOfRange);
    // A position out of range has already thrown in ItemAt, so this catches a name that was not
    // found.
    if (!bar) throw Error(kInvalidArgument);
    return Expose(Bar{*this, bar});
  }

  Variant Add(const Args& arguments) const {
    const Text name = arguments.String(0);
    // Item and Reset go by name, so a second bar of the same name is refused.
    if (App().FindCommandBar(name)) throw Error(kInvalidArgument);
    return Expose(Bar{
        *this, App().command_bars.emplace_back(std::make_shared<CommandBar>(CommandBar{name}))});
  }

  static Class<Bars> Members() {
    Class<Bars> members{"CommandBars"};
    members.Items([](Bars& self) { return self.App().command_bars.size(); }, &Bars::Item);
    members.Action("Add", 1, &Bars::Add);
    return members;
  }
};

}  // namespace

Variant CommandBarsObject(const HostPtr& host) { return Expose(Bars{{host}}); }

}  // namespace standin
