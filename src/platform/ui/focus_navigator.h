#pragma once
// The keyboard focus: play every screen without a pointer. The focus moves
// between the widgets on show — active, reacting, on the screen and not
// covered at their centre by anything else that takes touches (a pop-up over
// a page covers the page, so the focus stays inside the pop-up). The arrows
// move it to the nearest widget in their direction; Tab and Shift+Tab go
// through them in reading order (rows from the top, a row from the left, or
// from the right in a right-to-left language); Return and Space press it. The
// back key stays the back key (ButtonEscape).
//
// Nothing shows until a focus key is used: the first one brings the ring out
// (on the widget that had the focus, else on the screen's largest widget, its
// main action, the first in reading order among equals) and a press of the
// pointer puts it away, so a pointer player never sees it.
// Left and Right go on to the page (paging lists, the carousel) when there is
// no widget in their direction, or while the ring is away.
//
// It sits beside the EventSystem and runs as the engine's input step, so the
// arrows it uses are taken out of the frame before any component reads them.

#include <functional>
#include <vector>

#include "platform/component.h"
#include "platform/input.h"
#include "platform/object.h"
#include "platform/ui/focus_ring.h"
#include "platform/ui/rect.h"
#include "platform/ui/selectable.h"

namespace lc {

class FocusNavigator : public Component {
public:
    enum class Direction { Left, Right, Up, Down };

    // A widget that can take the focus now, with its bounds in screen pixels.
    struct Candidate {
        Selectable* widget = nullptr;
        Rect screen;
    };

    static FocusNavigator* current();
    // Whether the screens read from the right (the game's language decides;
    // without a source, the UI text language: Arabic, Hebrew, Persian, Urdu).
    static void SetRightToLeftSource(std::function<bool()> source);
    static bool RightToLeft();

    // The widget with the focus (it may be off show for a moment), or null.
    Selectable* focused() const { return focus_.Get(); }
    // The ring is out: the last input was a focus key.
    bool ringShown() const { return shown_; }
    // Gives the focus to a widget (and brings the ring out).
    void Focus(Selectable* widget);

    // The widgets on show, in reading order (rows top to bottom; a row from the
    // left, or from the right when `rightToLeft`).
    static std::vector<Candidate> CandidatesInReadingOrder(bool rightToLeft);
    // The candidate nearest `from` in `dir` (its centre beyond from's centre;
    // for Left and Right also within 45 degrees of the row), or -1.
    static int Nearest(const std::vector<Candidate>& candidates, const Rect& from, Direction dir);

    // The frame's focus keys (the engine's input step).
    void ProcessFrame();

protected:
    void Awake() override;
    void OnDestroy() override;
    void LateUpdate() override;

private:
    void Handle(uint32_t keys);
    // Keeps the focus on show: back to the widget a pop-up covered once it shows
    // again; from a widget that went away, the nearest one to its last place
    // (a paging list glided on); else where the screen's focus starts.
    void Settle(const std::vector<Candidate>& candidates);
    void Move(const std::vector<Candidate>& candidates, Direction dir, KeyCode key);
    void Step(const std::vector<Candidate>& candidates, int by);
    void Press(const Candidate& target);
    int IndexOf(const std::vector<Candidate>& candidates, const Selectable* widget) const;
    FocusRing* Ring();

    Ref<Selectable> focus_;
    Ref<Selectable> covered_;  // had the focus when something came over it
    Rect last_;                // the focus's last bounds on show, screen pixels
    bool shown_ = false;
    Ref<FocusRing> ring_;
    int64_t processedFrame_ = -1;
};

}  // namespace lc
