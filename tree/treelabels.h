#pragma once

class QDockWidget;
class QTreeWidget;

// Sizes a tree's columns and the dock that holds it to the longest label of the language
// this run speaks: German labels are longer than the English ones the fixed widths were
// chosen for ("Automatisch wechs...").
class TreeLabels
{
public:
    // Every column but the last, which takes the rest of the width, becomes as wide as its
    // longest label, header and shown rows included.
    static void fitColumns(QTreeWidget *tree);
    // The width that shows every column's header and shown rows uncut, with the frame and a
    // vertical scroll bar.
    static int neededWidth(const QTreeWidget *tree);
    // Widens the dock so that the tree inside it gets its needed width, up to the dock's
    // maximum; a dock never gets narrower.
    static void widenDock(QDockWidget *dock, const QTreeWidget *tree);
};
