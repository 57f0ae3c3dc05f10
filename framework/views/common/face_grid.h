#pragma once
// The face picker's files and grid: ten columns of 24-pixel cells, at most
// 256 faces, each face numbered by the decimal number its file name begins with.
#include <string>

const int FACE_MAX = 256;
const int FACE_COLUMNS = 10;
const int FACE_CELL = 24;
const int FACE_IMAGE = 20;
// The tooltip texts are read up to this many bytes.
const int FACE_TIP_MAX = 254;

// The number a face file's name begins with; 0 when it begins with no digit,
// with 0, or with a number too large for an int.
int FaceNumberFromFileName(const char* name);
// Only faces 1..FACE_MAX can be picked: the picker answers those commands.
bool IsPickableFace(int number);

struct FaceCell
{
    int left;
    int top;
};
FaceCell FaceCellAt(int cell);
// 240 wide; 24 for each row in use (none: 0 high).
void FaceWindowSize(int faceCount, int* width, int* height);

// The face folder under the hall's folder (which ends with a separator).
std::string FaceFolderIn(const std::string& hallFolder);
