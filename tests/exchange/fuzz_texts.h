#pragma once
// Random and mutated cast/crew texts for the reader's fuzz tests.

#include <QString>
#include <random>
#include <vector>

// Fragments of cast/crew XML and of what breaks it.
const std::vector<QString>& FuzzFragments();

// Up to 60 random fragments.
QString RandomText(std::mt19937& random, const std::vector<QString>& fragments = FuzzFragments());

// One to four edits: a cut, an inserted fragment, a changed character, a truncation, a repeated stretch.
QString Mutated(QString text, std::mt19937& random, const std::vector<QString>& fragments = FuzzFragments());
