// The stand-in's shapes.
#include "support/bare_host.h"

namespace tarvelo::excel {
namespace {

using test::ErrorOf;
using testing::ElementsAre;

// GoogleTest builds a new fixture for each test, so automatic names start from 1 again every time.
// The tests change shapes through the wrappers and check them in `model`, the sheet underneath.
class StandInShapes : public test::BareHostTest {
 public:
  Shape Oval(float left) const { return shapes.AddShape(msoShapeOval, {left, 10, 4, 4}); }
};

TEST_F(StandInShapes, AFreeformIsEditedNodeByNode) {
  const FreeformBuilder builder = shapes.BuildFreeform({10, 20});
  builder.AddNode({20, 30});
  const Shape path = builder.ConvertToShape();
  // Node positions count from 1 and the builder's starting point is node 1. The nodes go from (10,
  // 20), (20, 30) to (10, 20), (50, 20), then to (10, 20), (30, 5), (50, 20). Moving the left edge
  // from 10 to 0 takes 10 off every x, and the height is 20 - 5 = 15.
  path.Nodes().SetPosition(2, {50, 20});
  path.Nodes().InsertAfter(1, {30, 5});
  path.SetLeft(0);
  EXPECT_THAT(model.shapes.Find(u"Freeform 1")->nodes,
              ElementsAre(standin::Point{0, 20}, standin::Point{20, 5}, standin::Point{40, 20}));
  EXPECT_EQ(path.Height(), 15);
  // There are three nodes, so 4 is just past the end. The next check uses a valid position, so
  // that it is the coordinate that is refused.
  EXPECT_NE(ErrorOf([&] { path.Nodes().SetPosition(4, {0, 0}); }), 0);
  EXPECT_NE(ErrorOf([&] { path.Nodes().SetPosition(1, {NAN, 0}); }), 0);
}

// Each change is refused on a protected sheet, before it has any effect, and then made once the
// sheet is unprotected, so that it is the protection that refuses it.
TEST_F(StandInShapes, AProtectedSheetKeepsItsShapesAsTheyAre) {
  // Gives any path a size, so that the picture can be added without a real file.
  host.Model().hooks.measure_picture = [](TextView) {
    return std::optional{standin::Size{40, 20}};
  };
  const Shape oval = Oval(0);
  const Shape arc = shapes.AddShape(msoShapeBlockArc, {20, 20, 10, 10});
  const FreeformBuilder builder = shapes.BuildFreeform({10, 20});
  builder.AddNode({20, 30});
  const Shape path = builder.ConvertToShape();
  const Shape box = shapes.AddTextbox(msoTextOrientationHorizontal, {0, 40, 30, 10});
  const Shape picture = shapes.AddPicture(u"flag.gif", {0, 60});
  const auto put = [](const Shape& shape, const char* member, const Variant& value) {
    shape.Automation()->Put(member, {}, value);
  };
  const auto scale = [](const Shape& shape, const char* member) {
    // Twice the present size. The false asks for scaling from the current size, as Excel offers
    // the original size only for pictures and OLE objects.
    const std::vector<Variant> twice{2, false};
    shape.Automation()->Get(member, twice);
  };
  const auto put_frame = [](const Shape& shape, const char* member, const Variant& value) {
    shape.Automation()->Get("TextFrame", {}).AsObject()->Put(member, {}, value);
  };
  // The changes run in this order on the same few shapes, and their effects add up. Each action is
  // called twice, first refused and then carried out, so it must still be possible after those
  // above it.
  const std::pair<const char*, std::function<void()>> changes[] = {
      {"visible", [&] { oval.SetVisible(false); }},
      {"rotation", [&] { oval.SetRotation(30); }},
      {"aspect ratio", [&] { oval.SetLockAspectRatio(true); }},
      {"placement", [&] { oval.SetPlacement(xlMove); }},
      {"node moved",
       [&] {
         path.Nodes().SetPosition(2, {30, 30});
       }},
      {"node inserted",
       [&] {
         path.Nodes().InsertAfter(1, {15, 5});
       }},
      {"adjustment", [&] { arc.SetAdjustment(1, 90); }},
      {"width", [&] { put(oval, "Width", 8); }},
      {"height", [&] { put(oval, "Height", 8); }},
      {"width scaled", [&] { scale(oval, "ScaleWidth"); }},
      {"height scaled", [&] { scale(oval, "ScaleHeight"); }},
      {"picture scaled", [&] { picture.ScaleWidth(0.5F); }},
      {"old alignment", [&] { box.AsTextBox().SetHorizontalAlignment(xlCenter); }},
      {"old vertical alignment", [&] { box.AsTextBox().SetVerticalAlignment(xlCenter); }},
      {"old orientation", [&] { box.AsTextBox().SetOrientation(xlVertical); }},
      {"old auto size", [&] { box.AsTextBox().SetAutoSize(true); }},
      {"old indent", [&] { box.AsTextBox().SetAddIndent(true); }},
      {"frame alignment", [&] { put_frame(box, "HorizontalAlignment", xlCenter); }},
      {"frame orientation", [&] { put_frame(box, "Orientation", msoTextOrientationVertical); }}};
  const Workbook book = app.ActiveWorkbook();
  for (const auto& [what, change] : changes) {
    // Saving sets the `saved` flag again after the previous round's change. The flag then shows
    // both results: still set after the refused call, cleared after the same call on the
    // unprotected sheet.
    book.Save();
    model.protect_contents = true;
    EXPECT_EQ(ErrorOf(change), kApplicationError) << what;
    EXPECT_TRUE(host.ActiveWorkbook().saved) << what;
    model.protect_contents = false;
    EXPECT_EQ(ErrorOf(change), 0) << what;
    EXPECT_FALSE(host.ActiveWorkbook().saved) << what;
  }
}

TEST_F(StandInShapes, NodesAndKindsCanBeRead) {
  const FreeformBuilder builder = shapes.BuildFreeform({10, 20});
  builder.AddNode({20.5F, 30});
  builder.AddNode({40, 30});
  const ObjectPtr nodes = builder.ConvertToShape().Automation()->Get("Nodes", {}).AsObject();
  EXPECT_EQ(nodes->Get("Count", {}), Variant{3});
  const std::vector<Variant> second{2};
  const Variant position = nodes->Get("", second).AsObject()->Get("Points", {});
  // One node's position is an array of one row and two columns, counted from 1, with x in the
  // first column and y in the second. The x of 20.5 shows that fractions survive.
  const Array& points = position.AsArray();
  EXPECT_EQ(points.Base(), 1);
  EXPECT_EQ(points.Rows(), 1);
  EXPECT_EQ(points.At(1, 1), Variant{20.5F});
  EXPECT_EQ(points.At(1, 2), Variant{30.0F});
  const std::vector<Variant> fourth{4};
  EXPECT_NE(ErrorOf([&] { nodes->Get("Item", fourth); }), 0);

  // Text boxes and lines are not made by AddShape, yet they too must answer AutoShapeType with a
  // number and not with an error.
  const std::pair<Shape, int32_t> kinds[] = {
      {Oval(0), msoShapeOval},
      {shapes.AddTextbox(msoTextOrientationHorizontal, {0, 0, 5, 5}), 1},
      {shapes.AddLine({0, 0}, {5, 5}), -2},
      {shapes.AddShape(msoShapeBlockArc, {0, 0, 5, 5}), msoShapeBlockArc}};
  for (const auto& [shape, kind] : kinds) {
    EXPECT_EQ(shape.Automation()->Get("AutoShapeType", {}), Variant{kind}) << ToUtf8(shape.Name());
  }
}

TEST_F(StandInShapes, AGroupStandsForItsMembers) {
  const Shape member = Oval(0);
  // Together with `member` this makes Oval 1 to Oval 4, with left edges at 0, 10, 20 and 30.
  for (const float left : {10.0F, 20.0F, 30.0F}) Oval(left);
  const Shape group = shapes.Range(std::vector<Text>{u"Oval 3", u"Oval 1"}).Group();
  // The group takes the place of its topmost member, Oval 3, although the range names that one
  // first. Its number goes on from the four ovals. It reaches from 0, the left of Oval 1, to 20 +
  // 4, the right of Oval 3, hence the width of 24.
  EXPECT_THAT(shapes.Names(), ElementsAre(u"Oval 2", u"Group 5", u"Oval 4"));
  EXPECT_EQ(group.Width(), 24);

  group.Line().ForeColor().SetSchemeColor(kSchemeGreen);
  // A format set on the group has to arrive at every member, so the leaves are checked and not the
  // group itself.
  for (const standin::Shape* leaf : model.shapes.Find(u"Group 5")->Leaves()) {
    EXPECT_EQ(leaf->line.color.rgb, 0x008000);
  }
  group.ZOrder(msoSendToBack);
  EXPECT_EQ(shapes.Item(1).Name(), u"Group 5");

  group.Delete();
  // The members went with their group, which leaves Oval 2 and Oval 4. A wrapper taken before the
  // grouping now refers to a deleted shape and must fail, and one shape alone cannot be grouped.
  EXPECT_EQ(shapes.Count(), 2);
  EXPECT_NE(ErrorOf([&] { member.Name(); }), 0);
  EXPECT_NE(ErrorOf([&] { shapes.Range(std::vector<Text>{u"Oval 2"}).Group(); }), 0);
}

TEST_F(StandInShapes, TheSelectionHasTheTypeNameOfWhatIsSelected) {
  const Shape box = shapes.AddTextbox(msoTextOrientationHorizontal, {0, 0, 1, 1});
  box.Select();
  EXPECT_EQ(app.Selection().TypeName(), kTextBoxType);

  const ShapeRange both = shapes.Range(std::vector{box.Name(), Oval(0).Name()});
  both.Select();
  EXPECT_EQ(app.Selection().TypeName(), kSeveralShapesType);
  EXPECT_EQ(app.Selection().Count(), 2);

  // Grouping turns the two selected shapes into one, so the type name must change from that of
  // several shapes to that of a group.
  const Shape group = both.Group();
  group.Select();
  EXPECT_EQ(app.Selection().TypeName(), kGroupType);
  EXPECT_EQ(app.Selection().ShapeRange().Item(1).Name(), group.Name());

  // With the selected shape gone, the selection must fall back to cells and not keep pointing at
  // the group.
  group.Delete();
  EXPECT_TRUE(app.Selection().IsRange());
}

TEST_F(StandInShapes, AnAutoSizedTextBoxFollowsItsText) {
  const Shape shape = shapes.AddTextbox(msoTextOrientationHorizontal, {0, 0, 1, 1});
  const TextBox box = shape.AsTextBox();
  box.SetText(u"基礎工事");
  // Until auto size is on, new text leaves the box at the width it was made with.
  EXPECT_EQ(shape.Width(), 1);
  box.SetAutoSize(true);
  const float width = shape.Width();
  const float height = shape.Height();
  // Four characters have to take more than 11 points each.
  EXPECT_GT(width, 4 * 11);

  // The same four characters on two lines: the longest line is now half as long, so the box must
  // become narrower as well as taller.
  box.SetText(u"基礎\n工事");
  EXPECT_LT(shape.Width(), width);
  EXPECT_GT(shape.Height(), height);
}

TEST_F(StandInShapes, APictureLandsOnTheActiveCellAndScalesFromItsNativeSize) {
  host.Model().hooks.measure_picture = [](TextView path) {
    return path == u"flag.gif" ? std::optional{standin::Size{40, 20}} : std::nullopt;
  };
  sheet.Cells(3, 2).Select();
  const Shape picture = sheet.InsertPicture(u"flag.gif");
  picture.ScaleWidth(0.5F);
  picture.ScaleHeight(0.25F);
  // Column 2 begins 54 points from the left and row 3 begins 27 points from the top. The native 40
  // by 20 becomes 40 * 0.5 = 20 by 20 * 0.25 = 5, and scaling the height leaves the width alone.
  EXPECT_EQ(model.shapes.All()[0]->Bounds(), (standin::Box{54, 27, 20, 5}));
  EXPECT_EQ(ErrorOf([&] { sheet.InsertPicture(u"missing.gif"); }), kApplicationError);
}

}  // namespace
}  // namespace tarvelo::excel
