/*
 * Turns face file names into numbers and cell indexes into pixel places, with cells counted from
 * 0, row by row.
 */
#include "framework/views/common/face_grid.h"

#include <climits>

int FaceNumberFromFileName(const char* name)
{
    if (!name)
        return 0;
    long long number = 0;
    for (const char* p = name; *p >= '0' && *p <= '9'; ++p)
    {
        // The limit is checked after each digit, so number cannot overflow the long long however
        // many digits follow.
        number = number * 10 + (*p - '0');
        if (number > INT_MAX)
            return 0;
    }
    return static_cast<int>(number);
}

bool IsPickableFace(int number)
{
    return number >= 1 && number <= FACE_MAX;
}

FaceCell FaceCellAt(int cell)
{
    // Cell 23 is column 3 of row 2: left 72, top 48.
    return FaceCell{cell % FACE_COLUMNS * FACE_CELL, cell / FACE_COLUMNS * FACE_CELL};
}

void FaceWindowSize(int faceCount, int* width, int* height)
{
    // Rounds up to whole rows: 23 faces need (23 + 9) / 10 = 3 rows, 72 pixels high.
    const int rows = faceCount > 0 ? (faceCount + FACE_COLUMNS - 1) / FACE_COLUMNS : 0;
    *width = FACE_COLUMNS * FACE_CELL;
    *height = rows * FACE_CELL;
}

std::string FaceFolderIn(const std::string& hallFolder)
{
    return hallFolder + "Share\\Image\\face\\";
}
