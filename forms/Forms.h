#pragma once

// Creates the main window hidden; it makes the picker, chooser, information and readme
// windows (Form2 to Form5) itself once it has been painted for the first time, or before
// that when a handler needs one. An error in a creation handler is shown and start-up
// goes on.
void createForms();
// Destroys them all again (tests).
void destroyForms();
