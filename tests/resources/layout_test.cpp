#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "resources/catalog.h"

// Rules every dialog and icon resource keeps, so that each one comes out usable on screen.
namespace lumora::resources {
namespace {

using platform::ControlKind;
using platform::ControlTemplate;
using platform::DialogRect;

bool overlap(const DialogRect& a, const DialogRect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool spansOverlap(int a, int aLength, int b, int bLength) { return a < b + bLength && b < a + aLength; }

// A field's label stands just before it in the resource, to its left on the same row or above it.
bool labels(const ControlTemplate& label, const ControlTemplate& field) {
    const auto& l = label.rect;
    const auto& f = field.rect;
    bool left = l.x + l.width <= f.x && spansOverlap(l.y, l.height, f.y, f.height);
    bool above = l.y + l.height <= f.y && spansOverlap(l.x, l.width, f.x, f.width);
    return label.kind == ControlKind::Text && (left || above);
}

TEST(DialogLayout, ControlsFitTheDialogAndLeaveEachOtherRoom) {
    for (const auto& dialog : catalog().dialogs) {
        SCOPED_TRACE(std::string(dialog.name));
        std::set<int> ids;
        int defaults = 0;
        for (std::size_t i = 0; i < dialog.controls.size(); ++i) {
            const auto& control = dialog.controls[i];
            const auto& r = control.rect;
            EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 && r.x + r.width <= dialog.width &&
                        r.y + r.height <= dialog.height)
                << "control " << i << " \"" << control.text << "\" lies outside the dialog";
            if (control.id != platform::noControlId) {
                EXPECT_TRUE(ids.insert(control.id).second) << "id " << control.id;
            }
            if (control.kind == ControlKind::DefaultButton) ++defaults;
            if (control.kind == ControlKind::Edit) {
                EXPECT_TRUE(i > 0 && labels(dialog.controls[i - 1], control))
                    << "field " << control.id << " has no label";
            }
            for (std::size_t j = i + 1; j < dialog.controls.size(); ++j) {
                const auto& other = dialog.controls[j];
                bool lines = control.kind == ControlKind::EtchedLine || other.kind == ControlKind::EtchedLine;
                EXPECT_FALSE(!lines && overlap(r, other.rect))
                    << "\"" << control.text << "\" overlaps \"" << other.text << "\"";
            }
        }
        EXPECT_EQ(defaults, 1);
        const auto* ok = platform::findControl(dialog, 1);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->kind, ControlKind::DefaultButton) << "Enter presses OK";
    }
}

TEST(IconLayout, RowsAreEvenAndUseThePaletteOnly) {
    for (const auto& icon : catalog().icons) {
        ASSERT_FALSE(icon.rows.empty());
        for (auto row : icon.rows) {
            EXPECT_EQ(row.size(), icon.rows.front().size());
            for (char key : row)
                EXPECT_TRUE(std::ranges::find(icon.palette, key, &platform::IconColour::key) != icon.palette.end())
                    << "'" << key << "' in " << icon.name;
        }
    }
}

}  // namespace
}  // namespace lumora::resources
