#pragma once

// What a project's pages hold. The reader of a project keeps no more than this and drops
// the rest, so every way a control comes onto a page (a drop, a paste, Add scene on the
// drop-down page) asks here first: a control taken beyond it would be saved, and then lost at
// the next open and gone from the file at the save after it.

namespace PageRoom {

// Pages of a project.
constexpr int pages = 10;

// Controls that share a page in the layout grid (switch, dimming, curtain, scene, custom),
// one stored row each: as many as the largest layout pattern has cells, twice over for the
// controls a free layout lets the user place beside them. The kinds that fill the page are
// counted apart; the header, the page dots and the divide overlay are no controls.
constexpr int gridControls = 16;
constexpr int fullPageControls = 1;

// How many controls a page holds of the kinds that fill it, or of those that share it.
constexpr int controlsOfKind(bool fillsPage)
{
    return fillsPage ? fullPageControls : gridControls;
}

// Whether a page that holds `held` controls of the kinds that share it takes one more.
constexpr bool takesGridControl(int held)
{
    return held < gridControls;
}

// The custom scenes of the one-key drop-down page: far more than fit on the panel's screen,
// and as many as the reader has always kept of them.
constexpr int dropDownScenes = 1000;

} // namespace PageRoom
