// The end of the program when its X server goes away under it. Internal to platform/.
#pragma once

// From now on a lost connection to the X server (the server ended or crashed, the session
// logged out, a forwarded connection dropped) ends the program at once with one line on
// standard error and exit status 1. Nothing more is saved: what was last saved stays, as
// after a kill. For every connection the process has or opens; call it once SDL draws
// through an X server.
void EndTheProgramWhenTheXServerIsLost();
