/*
 * Builds the cursors pixel by pixel from tables of rectangles. Each row of kDessins ties together
 * a name, a destination handle in Curseurs, a hot spot and the two rectangle lists;
 * CalculerCurseurs walks these rows, paints an image for each and has the cursor suite make a
 * cursor from it. The context must hold the drawing and cursor suites before that call.
 */
#include "views/Curseurs.h"

#include "Source/Contexte.h"
#include "host/ui/CursorSuite.h"
#include "host/ui/DrawingSuite.h"

#include <vector>

namespace {

// One table per cursor, white then black. The frame-kind cursors and
// CurseurHampesObliques start their black list with the same cross around
// the pixel (6, 9); the pointer cursors share the arrow whose tip is (1, 14).
constexpr RectCurseur kPointilleBlancs[] = {
    {6, 1, 10, 3}, {6, 4, 3, 3}, {0, 7, 15, 3}, {6, 10, 3, 6}};
// The centre pixel (7, 8) stands alone, with a gap of 2 pixels before each arm of 4. The three
// single pixels on row 2 take every second column from 10 to 14.
constexpr RectCurseur kPointilleNoirs[] = {{1, 8, 4, 1},  {7, 8, 1, 1},  {10, 8, 4, 1},
                                           {7, 2, 1, 4},  {7, 11, 1, 4}, {10, 2, 1, 1},
                                           {12, 2, 1, 1}, {14, 2, 1, 1}};
// The white exceeds the black arrow by one column on the left and two on the slanted right: on row
// 12, black fills x 1 to 3 and white x 0 to 5.
constexpr RectCurseur kPointBlancs[] = {{0, 15, 3, 1}, {0, 14, 4, 1}, {0, 13, 5, 1}, {0, 12, 6, 1},
                                        {0, 11, 7, 1}, {0, 8, 8, 3},  {0, 7, 6, 1},  {8, 7, 3, 1},
                                        {14, 7, 2, 1}, {2, 5, 5, 2},  {8, 6, 4, 1},  {13, 6, 3, 1},
                                        {8, 5, 8, 1},  {3, 3, 4, 2},  {9, 4, 7, 1},  {10, 3, 5, 1},
                                        {9, 2, 7, 1},  {8, 1, 8, 1},  {8, 0, 4, 1},  {13, 0, 3, 1}};
// The arrow is listed row by row here and column by column in the next black lists, with the same
// pixels, so a change to its shape has to be made in each. The rest is a 3 by 3 block at (11, 2)
// with two pixels leading out of every corner.
constexpr RectCurseur kPointNoirs[] = {
    {1, 14, 1, 1}, {1, 13, 2, 1}, {1, 12, 3, 1}, {1, 11, 4, 1}, {1, 10, 5, 1}, {1, 9, 6, 1},
    {1, 8, 4, 1},  {3, 6, 2, 2},  {4, 4, 2, 2},  {11, 2, 3, 3}, {9, 0, 1, 1},  {10, 1, 1, 1},
    {14, 5, 1, 1}, {15, 6, 1, 1}, {9, 6, 1, 1},  {10, 5, 1, 1}, {14, 1, 1, 1}, {15, 0, 1, 1}};
constexpr RectCurseur kSegmentBlancs[] = {
    {0, 15, 3, 1}, {0, 14, 4, 1}, {0, 13, 5, 1}, {0, 12, 6, 1}, {0, 11, 7, 1}, {0, 10, 4, 1},
    {4, 10, 4, 1}, {0, 9, 4, 1},  {4, 9, 4, 1},  {0, 8, 8, 1},  {14, 8, 2, 1}, {0, 7, 6, 1},
    {13, 7, 3, 1}, {2, 6, 5, 1},  {2, 5, 5, 1},  {12, 6, 4, 1}, {11, 5, 5, 1}, {3, 4, 4, 1},
    {3, 3, 4, 1},  {10, 4, 5, 1}, {9, 3, 5, 1},  {8, 2, 5, 1},  {7, 1, 5, 1},  {7, 0, 4, 1}};
// After the arrow, eight single pixels climb one column and one row at a time from (8, 0) to (15,
// 7).
constexpr RectCurseur kSegmentNoirs[] = {
    {1, 8, 1, 7},  {2, 8, 1, 6},  {3, 8, 1, 5},  {4, 8, 1, 4}, {5, 9, 1, 2},  {6, 9, 1, 1},
    {3, 6, 2, 2},  {4, 4, 2, 2},  {8, 0, 1, 1},  {9, 1, 1, 1}, {10, 2, 1, 1}, {11, 3, 1, 1},
    {12, 4, 1, 1}, {13, 5, 1, 1}, {14, 6, 1, 1}, {15, 7, 1, 1}};
constexpr RectCurseur kModifierBlancs[] = {
    {0, 15, 3, 1}, {0, 14, 4, 1}, {0, 13, 5, 1}, {0, 12, 6, 1}, {0, 11, 7, 1}, {0, 10, 8, 1},
    {0, 9, 8, 1},  {0, 8, 8, 1},  {0, 7, 6, 1},  {2, 5, 5, 2},  {9, 5, 3, 1},  {13, 5, 3, 1},
    {3, 3, 4, 2},  {9, 3, 7, 2},  {9, 1, 7, 2},  {9, 0, 3, 1},  {13, 0, 3, 1}};
constexpr RectCurseur kModifierNoirs[] = {
    {1, 8, 1, 7},  {2, 8, 1, 6},  {3, 8, 1, 5}, {4, 8, 1, 4},  {5, 9, 1, 2},
    {6, 9, 1, 1},  {3, 6, 2, 2},  {4, 4, 2, 2}, {10, 0, 1, 5}, {14, 0, 1, 5},
    {11, 3, 1, 1}, {13, 3, 1, 1}, {12, 2, 1, 1}};
constexpr RectCurseur kBezierBlancs[] = {
    {15, 2, 1, 3}, {14, 2, 1, 4}, {13, 2, 1, 5}, {11, 3, 2, 4}, {10, 1, 1, 6}, {9, 0, 1, 6},
    {8, 0, 1, 5},  {7, 0, 1, 3},  {7, 8, 1, 3},  {6, 3, 1, 4},  {6, 8, 1, 4},  {5, 3, 1, 10},
    {4, 3, 1, 11}, {3, 9, 1, 6},  {3, 3, 1, 6},  {2, 5, 1, 11}, {0, 7, 2, 9}};
constexpr RectCurseur kBezierNoirs[] = {{1, 8, 1, 7},  {2, 8, 1, 6}, {3, 8, 1, 5},  {4, 8, 1, 4},
                                        {5, 9, 1, 2},  {6, 9, 1, 1}, {3, 6, 2, 2},  {4, 4, 2, 2},
                                        {8, 0, 1, 2},  {9, 2, 1, 2}, {10, 4, 1, 1}, {11, 5, 2, 1},
                                        {13, 4, 1, 1}, {14, 3, 1, 1}};
constexpr RectCurseur kIntersectionBlancs[] = {
    {15, 0, 1, 2}, {15, 4, 1, 3}, {13, 0, 2, 7}, {11, 0, 2, 6}, {9, 0, 2, 7},
    {8, 0, 1, 2},  {8, 4, 1, 3},  {7, 8, 1, 3},  {6, 3, 1, 4},  {6, 8, 1, 4},
    {5, 8, 1, 5},  {5, 3, 1, 5},  {4, 8, 1, 6},  {4, 3, 1, 5},  {3, 9, 1, 6},
    {3, 3, 1, 6},  {2, 10, 1, 6}, {2, 5, 1, 5},  {0, 11, 2, 5}, {0, 7, 2, 4}};
// The arrow's columns at x 3 and 4 start at row 6 here, taking in a 2 by 2 block that the lists
// above hold apart. Two diagonals of 6 pixels then cross in the square from (11, 2) to (12, 3).
constexpr RectCurseur kIntersectionNoirs[] = {
    {1, 8, 1, 7},  {2, 8, 1, 6},  {3, 6, 1, 7},  {4, 6, 1, 6},  {5, 9, 1, 2},
    {6, 9, 1, 1},  {4, 4, 2, 2},  {9, 0, 1, 1},  {10, 1, 1, 1}, {11, 2, 1, 1},
    {12, 3, 1, 1}, {13, 4, 1, 1}, {14, 5, 1, 1}, {9, 5, 1, 1},  {10, 4, 1, 1},
    {11, 3, 1, 1}, {12, 2, 1, 1}, {13, 1, 1, 1}, {14, 0, 1, 1}};
constexpr RectCurseur kPlumePlusBlancs[] = {
    {14, 1, 2, 3}, {11, 0, 3, 6}, {9, 1, 2, 3}, {8, 6, 1, 6}, {7, 8, 1, 6},
    {7, 2, 1, 6},  {2, 12, 5, 4}, {2, 9, 5, 3}, {2, 5, 5, 4}, {2, 2, 5, 3},
    {1, 8, 1, 6},  {1, 2, 1, 6},  {0, 6, 1, 6}};
// The last three rectangles form a plus 5 pixels wide and high, centred on (12, 2).
constexpr RectCurseur kPlumePlusNoirs[] = {
    {4, 15, 1, 1}, {4, 10, 1, 3}, {3, 13, 1, 2}, {5, 13, 1, 2}, {2, 11, 1, 2},
    {6, 11, 1, 2}, {1, 7, 1, 4},  {7, 7, 1, 4},  {2, 6, 1, 1},  {6, 6, 1, 1},
    {3, 9, 1, 1},  {5, 9, 1, 1},  {4, 8, 1, 1},  {2, 5, 5, 1},  {2, 3, 5, 1},
    {2, 4, 1, 1},  {6, 4, 1, 1},  {10, 2, 5, 1}, {12, 0, 1, 2}, {12, 3, 1, 2}};
constexpr RectCurseur kPlumeMoinsBlancs[] = {
    {9, 1, 7, 3}, {8, 9, 1, 3}, {8, 6, 1, 3}, {7, 8, 1, 6}, {7, 2, 1, 6}, {2, 12, 5, 4},
    {2, 9, 5, 3}, {2, 5, 5, 4}, {2, 2, 5, 3}, {1, 8, 1, 6}, {1, 2, 1, 6}, {0, 6, 1, 6}};
// These are the entries of kPlumePlusNoirs without its last two, which leaves the horizontal bar
// alone; a change to the shared part belongs in both lists.
constexpr RectCurseur kPlumeMoinsNoirs[] = {
    {4, 15, 1, 1}, {4, 10, 1, 3}, {3, 13, 1, 2}, {5, 13, 1, 2}, {2, 11, 1, 2}, {6, 11, 1, 2},
    {1, 7, 1, 4},  {7, 7, 1, 4},  {2, 6, 1, 1},  {6, 6, 1, 1},  {3, 9, 1, 1},  {5, 9, 1, 1},
    {4, 8, 1, 1},  {2, 5, 5, 1},  {2, 3, 5, 1},  {2, 4, 1, 1},  {6, 4, 1, 1},  {10, 2, 5, 1}};
// The first four rectangles surround the cross and return in the white lists down to
// kHampesObliquesBlancs. The others leave x 10 to 12 of row 3 unpainted, inside the dotted
// outline.
constexpr RectCurseur kSansOvrBlancs[] = {{5, 3, 2, 13}, {7, 7, 1, 9}, {0, 8, 5, 3},  {8, 8, 5, 3},
                                          {7, 4, 9, 3},  {7, 3, 3, 1}, {13, 3, 3, 1}, {7, 0, 9, 3}};
// After the cross, dots at every second pixel trace the outline, x 8 to 14 and y 1 to 5, that
// kRectNoirs draws solid.
constexpr RectCurseur kSansOvrNoirs[] = {{1, 9, 4, 1},  {6, 9, 1, 1}, {8, 9, 4, 1},  {6, 4, 1, 4},
                                         {6, 11, 1, 4}, {8, 1, 1, 1}, {10, 1, 1, 1}, {12, 1, 1, 1},
                                         {14, 1, 1, 1}, {8, 5, 1, 1}, {10, 5, 1, 1}, {12, 5, 1, 1},
                                         {14, 5, 1, 1}, {8, 3, 1, 1}, {14, 3, 1, 1}};
constexpr RectCurseur kRectBlancs[] = {{7, 0, 9, 3},  {13, 3, 3, 4}, {7, 3, 3, 4}, {10, 4, 3, 3},
                                       {5, 3, 2, 13}, {7, 7, 1, 9},  {0, 8, 5, 3}, {8, 8, 5, 3}};
constexpr RectCurseur kRectNoirs[] = {{1, 9, 4, 1}, {6, 9, 1, 1},  {8, 9, 4, 1},
                                      {6, 4, 1, 4}, {6, 11, 1, 4}, {8, 1, 7, 1},
                                      {8, 5, 7, 1}, {8, 2, 1, 3},  {14, 2, 1, 3}};
constexpr RectCurseur kRectRondBlancs[] = {{5, 3, 2, 13}, {7, 7, 1, 9}, {0, 8, 5, 3}, {8, 8, 5, 3},
                                           {9, 4, 7, 3},  {7, 0, 3, 6}, {7, 0, 1, 7}, {5, 3, 6, 1}};
// After the cross comes the top-left corner of a frame: the side stops at row 3, (9, 4) cuts the
// corner, and the top starts at x 10.
constexpr RectCurseur kRectRondNoirs[] = {{1, 9, 4, 1},  {6, 9, 1, 1}, {8, 9, 4, 1}, {6, 4, 1, 4},
                                          {6, 11, 1, 4}, {8, 1, 1, 3}, {9, 4, 1, 1}, {10, 5, 5, 1}};
constexpr RectCurseur kRectRondInvBlancs[] = {
    {5, 3, 2, 13}, {7, 7, 1, 9}, {0, 8, 5, 3}, {8, 8, 5, 3}, {7, 4, 1, 3}, {10, 5, 6, 2},
    {9, 4, 7, 1},  {7, 3, 6, 1}, {7, 2, 5, 1}, {7, 1, 4, 1}, {7, 0, 3, 1}};
// The corner is cut deeper than in kRectRondNoirs, through (9, 2), (10, 3) and (11, 4), so the
// side keeps 2 pixels and the top 4.
constexpr RectCurseur kRectRondInvNoirs[] = {
    {1, 9, 4, 1}, {6, 9, 1, 1}, {8, 9, 4, 1},  {6, 4, 1, 4},  {6, 11, 1, 4},
    {8, 1, 1, 2}, {9, 2, 1, 1}, {10, 3, 1, 1}, {11, 4, 1, 1}, {11, 5, 4, 1}};
constexpr RectCurseur kEllipseBlancs[] = {{5, 3, 2, 13}, {7, 7, 1, 9},  {0, 8, 5, 3}, {8, 8, 5, 3},
                                          {7, 2, 4, 4},  {12, 1, 3, 5}, {9, 0, 5, 3}, {9, 4, 5, 3},
                                          {12, 2, 4, 3}, {8, 1, 1, 1},  {7, 2, 1, 5}};
// The outline after the cross is symmetric both ways about (11, 3), a pixel that neither list
// paints.
constexpr RectCurseur kEllipseNoirs[] = {{1, 9, 4, 1},  {6, 9, 1, 1},  {8, 9, 4, 1},  {6, 4, 1, 4},
                                         {6, 11, 1, 4}, {10, 1, 3, 1}, {10, 5, 3, 1}, {9, 2, 1, 1},
                                         {13, 2, 1, 1}, {9, 4, 1, 1},  {13, 4, 1, 1}, {8, 3, 1, 1},
                                         {14, 3, 1, 1}};
constexpr RectCurseur kTrapezeBlancs[] = {{5, 3, 2, 13}, {7, 7, 1, 9}, {0, 8, 5, 3}, {8, 8, 5, 3},
                                          {7, 6, 1, 1},  {9, 6, 5, 1}, {7, 4, 8, 2}, {7, 3, 4, 1},
                                          {12, 3, 4, 1}, {7, 0, 9, 3}};
constexpr RectCurseur kTrapezeNoirs[] = {{1, 9, 4, 1},  {6, 9, 1, 1},  {8, 9, 4, 1}, {6, 4, 1, 4},
                                         {6, 11, 1, 4}, {8, 1, 7, 1},  {8, 2, 1, 1}, {9, 3, 1, 2},
                                         {10, 5, 3, 1}, {13, 3, 1, 2}, {14, 2, 1, 1}};
constexpr RectCurseur kEditBlancs[] = {{5, 3, 2, 13}, {7, 7, 1, 9},  {0, 8, 5, 3}, {8, 8, 5, 3},
                                       {9, 7, 7, 1},  {7, 6, 9, 1},  {7, 5, 9, 1}, {7, 4, 9, 1},
                                       {7, 3, 4, 1},  {13, 3, 3, 1}, {7, 1, 9, 2}, {8, 0, 8, 1}};
constexpr RectCurseur kEditNoirs[] = {
    {1, 9, 4, 1},  {6, 9, 1, 1}, {8, 9, 4, 1},  {6, 4, 1, 4},  {6, 11, 1, 4}, {10, 6, 2, 1},
    {14, 6, 1, 1}, {9, 4, 1, 2}, {12, 5, 2, 1}, {15, 4, 1, 2}, {8, 2, 1, 2},  {14, 3, 1, 1},
    {15, 1, 1, 2}, {9, 1, 1, 1}, {11, 1, 2, 1}, {10, 0, 1, 1}, {13, 0, 2, 1}};
constexpr RectCurseur kHampesObliquesBlancs[] = {
    {5, 3, 2, 13}, {7, 7, 1, 9}, {0, 8, 5, 3},  {8, 8, 5, 3},  {13, 8, 1, 1},
    {8, 7, 6, 1},  {7, 6, 7, 1}, {7, 5, 7, 1},  {7, 4, 8, 1},  {7, 3, 4, 1},
    {11, 3, 5, 1}, {7, 2, 4, 1}, {11, 2, 5, 1}, {11, 1, 5, 1}, {12, 0, 4, 1}};
constexpr RectCurseur kHampesObliquesNoirs[] = {
    {1, 9, 4, 1},  {6, 9, 1, 1},  {8, 9, 4, 1},  {6, 4, 1, 4},  {6, 11, 1, 4}, {8, 7, 5, 1},
    {8, 6, 4, 1},  {8, 5, 3, 1},  {8, 4, 2, 1},  {8, 3, 1, 1},  {11, 5, 1, 1}, {10, 4, 1, 1},
    {11, 4, 1, 1}, {12, 4, 1, 1}, {11, 3, 1, 1}, {12, 3, 1, 1}, {13, 3, 1, 1}, {12, 2, 1, 1},
    {13, 2, 1, 1}, {14, 2, 1, 1}, {13, 1, 1, 1}, {14, 1, 1, 1}};
constexpr RectCurseur kHampesVertiBlancs[] = {
    {15, 9, 1, 6}, {10, 12, 5, 4}, {10, 9, 5, 3}, {7, 4, 5, 3},  {9, 9, 1, 6},  {7, 9, 2, 5},
    {6, 11, 1, 4}, {6, 7, 1, 4},   {6, 0, 1, 7},  {4, 12, 2, 4}, {4, 8, 2, 4},  {4, 4, 2, 4},
    {4, 0, 2, 4},  {0, 4, 4, 3},   {2, 12, 2, 4}, {2, 9, 2, 3},  {1, 11, 1, 5}, {0, 11, 1, 4}};
// The cross is centred on (5, 5) here, and its upper arm has 2 pixels instead of 4, which keeps
// row 9 free below the bar on row 10. Two arrows point up, with tips at (3, 15) and (12, 15),
// their feet joined by that bar.
constexpr RectCurseur kHampesVertiNoirs[] = {
    {0, 5, 4, 1},   {5, 5, 1, 1},   {7, 5, 4, 1},   {5, 0, 1, 4},  {5, 7, 1, 2},   {3, 10, 1, 6},
    {2, 14, 1, 1},  {1, 13, 1, 1},  {0, 12, 1, 1},  {4, 14, 1, 1}, {5, 13, 1, 1},  {6, 12, 1, 1},
    {12, 10, 1, 6}, {11, 14, 1, 1}, {10, 13, 1, 1}, {9, 12, 1, 1}, {13, 14, 1, 1}, {14, 13, 1, 1},
    {15, 12, 1, 1}, {4, 10, 8, 1},  {13, 10, 3, 1}};
constexpr RectCurseur kHampesHorizBlancs[] = {
    {1, 15, 4, 1}, {8, 15, 8, 1}, {8, 14, 8, 1}, {0, 14, 5, 1}, {0, 13, 8, 1}, {8, 13, 8, 1},
    {0, 12, 8, 1}, {8, 12, 8, 1}, {0, 11, 8, 1}, {8, 11, 8, 1}, {0, 10, 5, 1}, {8, 10, 8, 1},
    {8, 9, 8, 1},  {8, 8, 8, 1},  {1, 9, 6, 1},  {2, 8, 5, 1},  {4, 7, 3, 1},  {0, 6, 12, 1},
    {0, 5, 12, 1}, {0, 4, 12, 1}, {4, 3, 3, 1},  {4, 2, 3, 1},  {4, 1, 3, 1},  {4, 0, 3, 1}};
// The cross is that of kHampesVertiNoirs. An arrow points left with its tip at (0, 12), out of a
// box that spans 9 to 15 both ways and holds two rows of 3 pixels.
constexpr RectCurseur kHampesHorizNoirs[] = {
    {0, 5, 4, 1},   {5, 5, 1, 1},   {7, 5, 4, 1},   {5, 0, 1, 4},   {5, 7, 1, 2},
    {0, 12, 9, 1},  {1, 13, 1, 1},  {2, 14, 1, 1},  {3, 15, 1, 1},  {1, 11, 1, 1},
    {2, 10, 1, 1},  {3, 9, 1, 1},   {9, 9, 7, 1},   {9, 15, 7, 1},  {9, 10, 1, 5},
    {15, 10, 1, 5}, {11, 13, 2, 1}, {13, 13, 1, 1}, {11, 11, 1, 1}, {12, 11, 2, 1}};
constexpr RectCurseur kSuivantBlancs[] = {
    {1, 8, 11, 4}, {0, 9, 1, 2},  {12, 9, 1, 2}, {7, 7, 4, 1},  {6, 6, 4, 1}, {5, 5, 4, 1},
    {6, 4, 2, 1},  {7, 12, 4, 1}, {6, 13, 4, 1}, {5, 14, 4, 1}, {6, 15, 2, 1}};
// The head's steps are paired about the two-row shaft: rows 8 and 11, 7 and 12, 6 and 13, 5 and
// 14. The hot spot lies on the shaft's right end, at x 11.
constexpr RectCurseur kSuivantNoirs[] = {{1, 9, 11, 2}, {9, 8, 2, 1},  {9, 11, 2, 1},
                                         {8, 7, 2, 1},  {8, 12, 2, 1}, {7, 6, 2, 1},
                                         {7, 13, 2, 1}, {6, 5, 2, 1},  {6, 14, 2, 1}};
constexpr RectCurseur kIndexHorizBlancs[] = {
    {4, 14, 6, 2},  {4, 12, 6, 2}, {1, 11, 9, 1}, {12, 11, 3, 1}, {0, 10, 10, 1},
    {12, 10, 4, 1}, {0, 9, 16, 1}, {0, 8, 16, 1}, {0, 7, 16, 1},  {0, 6, 16, 1},
    {1, 5, 14, 1},  {1, 3, 15, 2}, {1, 1, 15, 2}, {2, 0, 13, 1}};
// The first three rectangles join into one line across row 8, from x 0 to 15; the next eight
// single pixels make an arrowhead at each end.
constexpr RectCurseur kIndexHorizNoirs[] = {
    {0, 8, 5, 1},  {5, 8, 4, 1},  {9, 8, 7, 1},   {1, 9, 1, 1},  {2, 10, 1, 1}, {1, 7, 1, 1},
    {2, 6, 1, 1},  {14, 9, 1, 1}, {13, 10, 1, 1}, {14, 7, 1, 1}, {13, 6, 1, 1}, {6, 15, 2, 1},
    {5, 12, 1, 3}, {5, 10, 1, 2}, {8, 12, 1, 3},  {8, 10, 1, 2}, {5, 5, 1, 2},  {8, 6, 1, 1},
    {8, 5, 1, 1},  {9, 5, 2, 1},  {3, 4, 3, 1},   {8, 3, 1, 2},  {11, 4, 3, 1}, {2, 2, 1, 2},
    {5, 3, 1, 1},  {11, 3, 1, 1}, {14, 2, 1, 2},  {3, 1, 1, 1},  {13, 1, 1, 1}, {4, 0, 3, 1},
    {7, 0, 3, 1},  {10, 0, 3, 1}};

// Hot spots count y down from the top, the rectangles up from the bottom: the arrow tip (1, 14)
// becomes {1, 1}, since 15 - 14 = 1, and the cross centre (6, 9) becomes {6, 6}. A drawing that
// moves up therefore needs a smaller hot spot y.
constexpr DessinCurseur kDessins[] = {
    {"CurseurPointille", &Curseurs::CurseurPointille, {7, 8}, kPointilleBlancs, kPointilleNoirs},
    {"CurseurPoint", &Curseurs::CurseurPoint, {1, 1}, kPointBlancs, kPointNoirs},
    {"CurseurSegment", &Curseurs::CurseurSegment, {1, 1}, kSegmentBlancs, kSegmentNoirs},
    {"CurseurModifier", &Curseurs::CurseurModifier, {1, 1}, kModifierBlancs, kModifierNoirs},
    {"CurseurBezier", &Curseurs::CurseurBezier, {1, 1}, kBezierBlancs, kBezierNoirs},
    {"CurseurIntersection",
     &Curseurs::CurseurIntersection,
     {1, 1},
     kIntersectionBlancs,
     kIntersectionNoirs},
    {"CurseurPlumePlus", &Curseurs::CurseurPlumePlus, {4, 0}, kPlumePlusBlancs, kPlumePlusNoirs},
    {"CurseurPlumeMoins",
     &Curseurs::CurseurPlumeMoins,
     {4, 0},
     kPlumeMoinsBlancs,
     kPlumeMoinsNoirs},
    {"CurseurSansOvr", &Curseurs::CurseurSansOvr, {6, 6}, kSansOvrBlancs, kSansOvrNoirs},
    {"CurseurRect", &Curseurs::CurseurRect, {6, 6}, kRectBlancs, kRectNoirs},
    {"CurseurRectRond", &Curseurs::CurseurRectRond, {6, 6}, kRectRondBlancs, kRectRondNoirs},
    {"CurseurRectRondInv",
     &Curseurs::CurseurRectRondInv,
     {6, 6},
     kRectRondInvBlancs,
     kRectRondInvNoirs},
    {"CurseurEllipse", &Curseurs::CurseurEllipse, {6, 6}, kEllipseBlancs, kEllipseNoirs},
    {"CurseurTrapeze", &Curseurs::CurseurTrapeze, {6, 6}, kTrapezeBlancs, kTrapezeNoirs},
    {"CurseurEdit", &Curseurs::CurseurEdit, {6, 6}, kEditBlancs, kEditNoirs},
    {"CurseurHampesObliques",
     &Curseurs::CurseurHampesObliques,
     {5, 6},
     kHampesObliquesBlancs,
     kHampesObliquesNoirs},
    {"CurseurHampesVerti",
     &Curseurs::CurseurHampesVerti,
     {5, 10},
     kHampesVertiBlancs,
     kHampesVertiNoirs},
    {"CurseurHampesHoriz",
     &Curseurs::CurseurHampesHoriz,
     {5, 10},
     kHampesHorizBlancs,
     kHampesHorizNoirs},
    {"CurseurSuivant", &Curseurs::CurseurSuivant, {11, 5}, kSuivantBlancs, kSuivantNoirs},
    {"CurseurIndexHoriz",
     &Curseurs::CurseurIndexHoriz,
     {0, 7},
     kIndexHorizBlancs,
     kIndexHorizNoirs},
};

// Turns table entries into the rectangles that fillRects takes, in the same order; an empty list
// gives an empty vector.
std::vector<ui::Rect> Rectangles(std::span<const RectCurseur> liste) {
    std::vector<ui::Rect> rects;
    rects.reserve(liste.size());
    for (const RectCurseur& r : liste)
        rects.push_back(ui::makeRect(r.x, r.y, r.largeur, r.hauteur));
    return rects;
}

} // namespace

// The span covers a table with static storage, so it stays valid for the whole run, whether or not
// CalculerCurseurs has been called.
std::span<const DessinCurseur> DessinsCurseurs() {
    return kDessins;
}

void CalculerCurseurs(Contexte& c) {
    const ui::DrawingSuite* images = c.s.sUIDrawing;
    const ui::CursorSuite* curseurs = c.s.sUICursor;
    // Without both suites nothing is built, and the handles keep the values they had.
    if (!images || !curseurs)
        return;
    for (const DessinCurseur& d : kDessins) {
        ui::Image* image = images->createImage({kCoteCurseur, kCoteCurseur});
        // A failed image skips this cursor alone; its handle keeps its earlier value and the loop
        // goes on.
        if (!image)
            continue;
        // Drawing goes to this image from here to unlockFocus, which comes before the cursor is
        // made from it.
        ui::Drawing& dessin = images->lockFocus(*image);
        dessin.setFillColor(ui::Color::gray(1));
        // White goes first because its areas extend under the black pixels and would hide them in
        // the reverse order.
        dessin.fillRects(Rectangles(d.blancs));
        dessin.setFillColor(ui::Color::gray(0));
        dessin.fillRects(Rectangles(d.noirs));
        images->unlockFocus(*image);
        // The member pointer in the row selects which handle is set. Only the cursor's address is
        // kept, so the handle is valid just as long as the cursor the suite returned.
        c.curseurs.*d.reference = &curseurs->createCursor(*image, d.pointChaud, d.nom);
    }
}
