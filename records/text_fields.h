// Splitting "|"-separated text in place, and trimming blanks.
#pragma once

// Removes blanks (0x20 only) at the end, then at the start, moving the rest
// to the beginning. Answers text.
char* TrimSpaces(char* text);

// Splits text at every "|" into at most max fields, writing terminators in
// place. fields[i] points at field i; fields are not trimmed. An empty text
// gives one empty field; a text ending in "|" a last, empty one. When the
// maximum is reached before the end, *rest points behind the last "|" used,
// else it is null. A null text answers 0 and writes nothing.
int SplitFields(char* text, char** fields, int max, char** rest);
