/*
 * Checks canvas sizing, group alpha, grey tint, masks, placement and image meshes against
 * hand-worked numbers. CanvasTest cases build objects in a scene, and those about drawing run a
 * frame and then read the draws, clips and canvas size from the test renderer, which reflect the
 * latest frame. ImageMeshTest cases call the mesh builders directly and measure the resulting
 * triangles, with no scene involved.
 */
#include <cmath>
#include <vector>

#include "UITestSupport.h"
#include "runtime/ui/CanvasGroup.h"
#include "runtime/ui/CanvasScaler.h"
#include "runtime/ui/CanvasTool.h"
#include "runtime/ui/ImageMesh.h"
#include "runtime/ui/RectMask2D.h"
#include "runtime/ui/UIPlacement.h"

namespace {

using rt::GameObject;
using rt::Vec2;

class CanvasTest : public uitest::UITest {};

struct ShapeCase {
    Vec2 screen;
    // 0 scales by width and 1 by height; the side that is not matched follows from the screen's
    // shape.
    float match;
    Vec2 canvas;
};

TEST_F(CanvasTest, ScreenShapeRuleChoosesWidthOrHeight) {
    // The reference is 1334 x 750, a ratio of 1.7787. Narrower screens go by width: 1920 x 1080
    // gives a height of 1080 * 1334 / 1920 = 750.375. Equal or wider ones go by height: 2340 x
    // 1080 gives a width of 2340 * 750 / 1080 = 1625.
    const ShapeCase cases[] = {
        {{1920, 1080}, 0, {1334, 750.375f}},  // r = 1.7778: by width
        {{2340, 1080}, 1, {1625, 750}},       // r = 2.1667: by height
        {{1334, 750}, 1, {1334, 750}},        // the reference shape itself: by height
        {{1024, 768}, 0, {1334, 1000.5f}},    // 4:3 by width: taller canvas
    };
    for (const ShapeCase& c : cases) {
        renderer().output = c.screen;
        GameObject& root = scene().CreateObject("UIRoot");
        root.AddComponent<rt::Canvas>();
        auto& scaler = root.AddComponent<rt::CanvasScaler>();
        root.AddComponent<rt::CanvasTool>();
        // The tool's choice reaches the scaler and the canvas size in the course of a frame, so
        // nothing is read before it.
        Frame();
        EXPECT_EQ(scaler.MatchWidthOrHeight(), c.match) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(renderer().CanvasSize().x, c.canvas.x, 0.01f);
        EXPECT_NEAR(renderer().CanvasSize().y, c.canvas.y, 0.01f);
        EXPECT_NEAR(root.Transform().Size().x, c.canvas.x, 0.01f) << "the root spans the canvas";
        scene().Destroy(root);
        // Destruction is carried out by the end of a frame, so this one clears the old canvas
        // before the next case adds its own.
        Frame();
    }
    EXPECT_EQ(rt::CanvasTool::MatchFor({1920, 1080}), 0);
    EXPECT_EQ(rt::CanvasTool::MatchFor({2340, 1080}), 1);
}

TEST_F(CanvasTest, ScaleBlendsWidthAndHeightLogarithmically) {
    rt::CanvasScaler scaler;
    scaler.SetMatchWidthOrHeight(0.5f);
    // Twice as wide and half as high: the logs cancel.
    EXPECT_NEAR(scaler.ScaleFactorFor({2668, 375}), 1, 1e-5f);
    scaler.SetMatchWidthOrHeight(0);
    // By width alone, 2668 / 1334 = 2. At a match of 0.5 the factors 2 and 0.5 have base-2 logs 1
    // and -1, which average to 0 and give a scale of 1; a plain mean would give 1.25.
    EXPECT_NEAR(scaler.ScaleFactorFor({2668, 375}), 2, 1e-5f);
}

TEST_F(CanvasTest, GroupAlphaMultipliesDownTheTree) {
    GameObject& outer = Make("Outer", {400, 400});
    outer.AddComponent<rt::CanvasGroup>().SetAlpha(0.5f);
    GameObject& inner = Make("Inner", {300, 300}, {}, &outer);
    inner.AddComponent<rt::CanvasGroup>().SetAlpha(0.5f);
    GameObject& image = MakeImage("Image", {100, 100}, {}, &inner);
    image.GetComponent<rt::Image>()->SetColor({1, 1, 1, 0.8f});
    GameObject& free = MakeImage("Free", {100, 100}, {}, &inner);
    // Cuts this object off from both groups above it, so its alpha stays 1 where its sibling gets
    // 0.2.
    free.AddComponent<rt::CanvasGroup>().SetIgnoreParentGroups(true);
    Frame();
    ASSERT_EQ(renderer().draws.size(), 2u);
    EXPECT_FLOAT_EQ(renderer().draws[0].vertices[0].color.a, 0.5f * 0.5f * 0.8f);
    EXPECT_FLOAT_EQ(renderer().draws[1].vertices[0].color.a, 1);

    outer.GetComponent<rt::CanvasGroup>()->SetAlpha(0);
    Frame();
    // The draw that remains is the image that ignores its parent groups, which even an outer alpha
    // of 0 does not hide.
    ASSERT_EQ(renderer().draws.size(), 1u) << "invisible graphics are skipped";
}

TEST_F(CanvasTest, GreyLookDesaturatesTheTint) {
    GameObject& go = MakeImage("Icon", {100, 100});
    auto* image = go.GetComponent<rt::Image>();
    image->SetColor({1, 0, 0, 1});
    image->SetGrey(true);
    Frame();
    const rt::Color c = renderer().draws[0].vertices[0].color;
    // Pure red leaves only the red weight of the luma sum, 0.299, and all three channels take that
    // value.
    EXPECT_NEAR(c.r, 0.299f, 1e-4f);
    EXPECT_EQ(c.r, c.g);
    EXPECT_EQ(c.g, c.b);
}

TEST_F(CanvasTest, MaskClipsItsSubtreeAndSkipsWhatIsOutside) {
    GameObject& view = Make("View", {200, 100});
    view.AddComponent<rt::RectMask2D>();
    MakeImage("In", {50, 50}, {}, &view);
    MakeImage("Out", {50, 50}, {400, 0}, &view);
    // Same place as the hidden image but outside the mask's subtree, so it must still be drawn. It
    // shows that the clip ends with the subtree.
    MakeImage("After", {50, 50}, {400, 0});
    Frame();
    ASSERT_EQ(renderer().clips.size(), 2u);
    // The view is centred on the 1334 x 750 canvas: (1334 - 200) / 2 = 567 and (750 - 100) / 2 =
    // 325.
    EXPECT_EQ(renderer().clips[0], (rt::Rect{567, 325, 200, 100}));
    EXPECT_EQ(renderer().draws.size(), 2u) << "the item outside the mask is not drawn";
}

TEST_F(CanvasTest, PlacementFromTheParentMatchesTheTransform) {
    GameObject& parent = Make("Parent", {300, 200}, {40, -30});
    // The parent's rotation and scale belong to its own matrix. The child's placement within the
    // parent must come out the same without them, as PlaceInParent is given only the parent's
    // rectangle.
    parent.Transform().SetLocalRotation(30);
    parent.Transform().SetLocalScale({1.5f, 0.5f, 1});
    GameObject& child = Make("Child", {10, 10}, {}, &parent);
    child.Transform().SetAnchors({0.2f, 0.1f}, {0.9f, 0.6f});
    child.Transform().SetPivot({0.3f, 0.8f});
    // With stretched anchors the size delta adds to the anchored span: 0.7 * 300 - 20 = 190 wide
    // and 0.5 * 200 + 15 = 115 high.
    child.Transform().SetSizeDelta({-20, 15});
    child.Transform().SetAnchoredPosition({7, 9});
    const auto placed = rt::PlaceInParent(child.Transform(), parent.Transform().LocalRect());
    EXPECT_EQ(placed.rect, child.Transform().LocalRect());
    const rt::Affine expected = child.Transform().LocalMatrix();
    EXPECT_NEAR(placed.local.tx, expected.tx, 1e-4f);
    EXPECT_NEAR(placed.local.ty, expected.ty, 1e-4f);
}

// Area of the triangles of a mesh.
float MeshArea(const rt::UIMesh& mesh) {
    float area = 0;
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Vec2 a = mesh.vertices[mesh.indices[i]].position;
        const Vec2 b = mesh.vertices[mesh.indices[i + 1]].position;
        const Vec2 c = mesh.vertices[mesh.indices[i + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

struct FillCase {
    const char* name;
    rt::Image::FillMethod method;
    // Its meaning depends on the method: 0 is left for Horizontal, bottom for Radial360 and
    // Radial180, and lower left for Radial90; 1 is right for Horizontal and top for Vertical, and
    // 2 is top for Radial360.
    int origin;
    bool clockwise;
    float amount;
    float area;   // share of the 100 x 100 rectangle
    Vec2 inside;  // a point that must be revealed (rectangle from 0 to 100)
};

TEST(ImageMeshTest, FilledImagesRevealTheRightPart) {
    using M = rt::Image::FillMethod;
    const FillCase cases[] = {
        {"bar from the left", M::Horizontal, 0, true, 0.3f, 0.3f, {10, 50}},
        {"bar from the right", M::Horizontal, 1, true, 0.3f, 0.3f, {90, 50}},
        {"bar from the top", M::Vertical, 1, true, 0.5f, 0.5f, {50, 90}},
        {"clock from the top, clockwise", M::Radial360, 2, true, 0.25f, 0.25f, {75, 75}},
        {"clock from the top, anticlockwise", M::Radial360, 2, false, 0.25f, 0.25f, {25, 75}},
        {"clock from the bottom, half", M::Radial360, 0, true, 0.5f, 0.5f, {25, 50}},
        {"clock, an eighth", M::Radial360, 2, true, 0.125f, 0.125f, {55, 90}},
        {"half clock from the bottom", M::Radial180, 0, true, 0.5f, 0.5f, {25, 50}},
        {"quarter clock from the lower left", M::Radial90, 0, false, 0.5f, 0.5f, {90, 10}},
        {"full", M::Radial360, 0, true, 1, 1, {1, 1}},
        {"empty", M::Radial360, 0, true, 0, 0, {-1, -1}},
    };
    for (const FillCase& c : cases) {
        rt::UIMesh mesh;
        rt::image_mesh::AddFilled(mesh, {0, 0, 100, 100}, c.method, c.origin, c.clockwise,
                                  c.amount);
        // Area alone would accept a fill from the wrong side, so the point test below also checks
        // which part is shown. An eighth of a clock from the top is the triangle (50, 50), (50,
        // 100), (100, 100), with an area of 1250 or 0.125.
        EXPECT_NEAR(MeshArea(mesh) / 10000, c.area, 1e-3f) << c.name;
        bool revealed = false;
        for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
            const Vec2 a = mesh.vertices[mesh.indices[i]].position;
            const Vec2 b = mesh.vertices[mesh.indices[i + 1]].position;
            const Vec2 p = c.inside;
            const Vec2 d = mesh.vertices[mesh.indices[i + 2]].position;
            // The sign tells on which side of the line u-v the point lies. A point is inside when
            // no two of the three signs oppose; accepting both directions makes the test
            // independent of winding, and zero counts a point on an edge as inside.
            const auto side = [](Vec2 u, Vec2 v, Vec2 q) {
                return (v.x - u.x) * (q.y - u.y) - (q.x - u.x) * (v.y - u.y);
            };
            const float s1 = side(a, b, p), s2 = side(b, d, p), s3 = side(d, a, p);
            revealed =
                revealed || ((s1 >= 0 && s2 >= 0 && s3 >= 0) || (s1 <= 0 && s2 <= 0 && s3 <= 0));
        }
        // The empty case reveals nothing, so its point is not tested.
        if (c.area > 0) {
            EXPECT_TRUE(revealed) << c.name;
        }
    }
}

TEST(ImageMeshTest, SlicedImageKeepsItsCorners) {
    rt::Sprite sprite;
    sprite.nativeSize = {40, 40};
    sprite.borderLeft = sprite.borderRight = sprite.borderTop = sprite.borderBottom = 10;
    rt::UIMesh mesh;
    rt::image_mesh::AddSliced(mesh, {0, 0, 200, 100}, sprite, true);
    // Nine parts of two triangles, six indices each. Without the centre, as in the hollow mesh
    // below, eight parts remain.
    EXPECT_EQ(mesh.indices.size(), 9u * 6);
    // The lower-left corner part is 10 x 10 and shows a quarter of the picture's width.
    EXPECT_EQ(mesh.vertices[2].position, (Vec2{10, 10}));
    EXPECT_FLOAT_EQ(mesh.vertices[2].uv.x, 0.25f);
    rt::UIMesh hollow;
    rt::image_mesh::AddSliced(hollow, {0, 0, 30, 100}, sprite, false);
    EXPECT_EQ(hollow.indices.size(), 8u * 6);
    rt::UIMesh narrow;
    // The two borders need 20 but only 15 is there, so each shrinks to 10 * 15 / 20 = 7.5.
    rt::image_mesh::AddSliced(narrow, {0, 0, 15, 100}, sprite, true);
    EXPECT_FLOAT_EQ(narrow.vertices[2].position.x, 7.5f) << "borders shrink to fit";
}

TEST_F(CanvasTest, NativeSizeAndPreservedAspect) {
    GameObject& go = MakeImage("Ball", {10, 10});
    auto* image = go.GetComponent<rt::Image>();
    auto sprite = std::make_shared<rt::Sprite>();
    sprite->nativeSize = {120, 60};
    sprite->texture = std::make_shared<uitest::FakeTexture>(120, 60);
    image->SetSprite(sprite);
    // Needs the sprite set first, since the size is taken from it.
    image->SetNativeSize();
    EXPECT_EQ(go.Transform().Size(), (Vec2{120, 60}));
    go.Transform().SetSize({100, 100});
    image->SetPreserveAspect(true);
    Frame();
    const auto& v = renderer().draws[0].vertices;
    // The picture is 2:1, so within 100 x 100 it keeps the full width and a height of 100 * 60 /
    // 120 = 50.
    EXPECT_FLOAT_EQ(v[1].position.y - v[0].position.y, 50);
    EXPECT_EQ(renderer().draws[0].texture, sprite->texture.get());
}

}  // namespace
