#pragma once
// Drawn parts of the UI: images (a coloured rectangle) and text labels.
//
// Rules:
// - A Text with supportRichText shows <color=#rrggbb>, <size=N> and <b> as styling; every other
//   character, other tags included, is shown as it stands. Without rich text nothing is styling.
// - preferredHeight is the height the text needs at the label's current width: lines wrap at the
//   width (a long word breaks where it must), each line as high as the largest size on it times
//   the line spacing. Widths come from a fixed table of character classes (CJK and full-width
//   characters one em, Latin letters and digits a little over half), so layout is the same on
//   every machine; the page renders with a matching CJK font.

#include <string>
#include <string_view>

#include "engine/ui/Tracked.h"
#include "engine/ui/Types.h"
#include "engine/ui/UiPart.h"

namespace engine::ui {

class Graphic : public UiPart {
public:
    Tracked<Color> color{Color{1, 1, 1, 1}};
    Tracked<bool> raycastTarget{true};

    void Load(const nlohmann::json& properties, LoadContext& context) override;

protected:
    explicit Graphic(PartKind kind) : UiPart(kind) {}
};

class Image : public Graphic {
public:
    Image() : Graphic(PartKind::Image) {}
    void Load(const nlohmann::json& properties, LoadContext& context) override;
};

class Text : public Graphic {
public:
    Text() : Graphic(PartKind::Text) { color = {50 / 255.0f, 50 / 255.0f, 50 / 255.0f, 1}; }

    const std::string& text() const { return text_; }
    void SetText(std::string value);
    Tracked<bool> supportRichText{true};
    Tracked<int> fontSize{14};
    Tracked<bool> bold{false};
    Tracked<float> lineSpacing{1};
    Tracked<TextAnchor> alignment{TextAnchor::UpperLeft};

    float preferredWidth() const;
    float preferredHeight() const;
    float PreferredHeightFor(float width) const;

    // Properties: text, fontSize, color, alignment, supportRichText (also "richText"), bold,
    // lineSpacing, raycastTarget.
    void Load(const nlohmann::json& properties, LoadContext& context) override;

private:
    std::string text_;
};

// Width of one line of plain text in ems (no wrapping), and the text with its rich-text tags
// taken out; both follow the same tag rules as the page.
float LineWidthEm(std::string_view plain);
std::string StripRichText(std::string_view text);
// Height of `text` wrapped at `width` (font size in canvas units).
float MeasureTextHeight(std::string_view text, bool rich, float fontSize, float lineSpacing, float width);
float MeasureTextWidth(std::string_view text, bool rich, float fontSize);

}  // namespace engine::ui
