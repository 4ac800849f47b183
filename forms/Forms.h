#pragma once

#include "FormRef.h" // createOtherForms()

// Creates the main window hidden. The picker, chooser, information and readme windows
// are made once the main window has been painted for the first time, or before that as
// soon as something reaches one through its reference (FormRef.h), in order Form2 to
// Form5, hidden. Each global reference is set before the window's creation handler
// runs, and an error in a creation handler is shown and start-up goes on.
void createForms();
// Destroys them all again (tests).
void destroyForms();
