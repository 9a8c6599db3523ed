#pragma once

// The dialog service. Every window asks its questions here, never through
// QMessageBox or QFileDialog, so that a test can script the answers
// (DialoguesScript) and read back every title and text that was shown.
// Each kind of dialog has its header; this one gives them all.

#include "platform/BoitesMessage.h"
#include "platform/DialogueCouleur.h"
#include "platform/DialoguesFichiers.h"
#include "platform/DialoguesScript.h"
