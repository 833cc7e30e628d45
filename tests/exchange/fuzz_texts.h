#pragma once
// Random and mutated cast/crew texts for the reader's fuzz tests.

#include <QString>
#include <random>
#include <vector>

// Pieces of cast/crew XML and of what breaks it.
const std::vector<QString>& FuzzPieces();

// Up to 60 random pieces.
QString RandomText(std::mt19937& random, const std::vector<QString>& pieces = FuzzPieces());

// One to four edits: a cut, an inserted piece, a changed character, a truncation, a repeated stretch.
QString Mutated(QString text, std::mt19937& random, const std::vector<QString>& pieces = FuzzPieces());
