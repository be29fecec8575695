// Handlers whose commands are not in place yet.
#include "kodMainForm/mainform.h"

void TMainForm::Button1Click(QObject*) {}

void TMainForm::FormCreate(QObject*) {}

void TMainForm::Button2Click(QObject*) {}

void TMainForm::FormClose(QObject*, platform::TCloseAction&) {}
