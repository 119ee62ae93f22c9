#pragma once
// The ladders (a horizontal scroll list of step rows) show a row's content only while the row
// stands near the middle of the list's view, from 15 units left of its centre to 20 right of it.
// Those units are the world of a canvas seen by a camera of orthographic size 5, which sees the
// canvas 10 units high; this client's canvas is in pixels, so the offset is turned into those
// units here, from the height of the row's canvas.

namespace eng {
class GameObject;
}

namespace csLadderBand {

constexpr float kLeft = -15.f;
constexpr float kRight = 20.f;
// How high the band's world sees the canvas.
constexpr float kCanvasHeight = 10.f;

// The row's x from the centre of its list's viewport (the parent of the list holding the rows),
// in the band's units; 0 for a row without one.
float RowX(const eng::GameObject& row);
bool InBand(const eng::GameObject& row);
// Shows the first child of each row of the list `rows` exactly while the row stands in the band.
void ShowRowsInBand(eng::GameObject* rows);

}  // namespace csLadderBand
