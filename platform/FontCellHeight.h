#pragma once
// A font sized by its cell height, the ascent plus the descent, rather than by its em size:
// the letters of the grid are given 7/8 of a cell side from the font's ascender line to its
// descender line. Taken as the em size, that height would make the font's cell about a sixth
// taller, and descenders would reach the cell's bottom edge.
class QFont;

// The largest whole pixel size whose cell height, unrounded, does not pass `height` (at least
// 1 pixel).
void SetFontCellHeight(QFont& font, int height);
