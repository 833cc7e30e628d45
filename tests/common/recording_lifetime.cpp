/*
 * Registers the counting backend for exactly as long as the object lives.
 */
#include "common/recording_lifetime.h"

RecordingLifetime::RecordingLifetime() { AppLifetime::setBackend(this); }
RecordingLifetime::~RecordingLifetime() { AppLifetime::setBackend(nullptr); }
