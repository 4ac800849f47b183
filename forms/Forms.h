#pragma once

// Creates the five windows hidden, in order Form1 to Form5. Each global reference is
// set before the window's creation handler runs, and an error in a creation handler
// is shown and start-up goes on.
void createForms();
// Destroys them again (tests).
void destroyForms();
