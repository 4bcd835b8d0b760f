#include "platform/qt/module.h"

#include <QCoreApplication>
#include <QLibrary>

#include "platform/log.h"

namespace vx::qt {

const void* loadSymbol(const char* library, const char* symbol, const Log& log) {
  QLibrary file(QCoreApplication::applicationDirPath() + "/" + library);
  file.setLoadHints(QLibrary::PreventUnloadHint);
  const QFunctionPointer address = file.resolve(symbol);
  if (!address) log.error(file.errorString().toStdString());
  return reinterpret_cast<const void*>(address);
}

}  // namespace vx::qt
