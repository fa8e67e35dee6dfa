#pragma once

/// A unit that a Warden has stopped, and not yet taken down, goes about its business again.
void ReleaseSuspect();
/// Nobody is wanted any more. Releases the suspect too.
void DropSuspect();
