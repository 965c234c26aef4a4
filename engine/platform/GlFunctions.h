#pragma once
// The OpenGL 3.3 core functions the window draws with, looked up through the
// GL library SDL opened once a context exists, so that no GL library is
// linked into the program and a headless run never maps one. They are
// pointers in namespace Engine under the GL names, so drawing code calls
// glClear(...) as usual; before LoadGlFunctions succeeded they are null.
// GL's function pointers do not depend on the context on the desktop: one
// load serves every window of the process.

#include <GL/glcorearb.h>

namespace Engine {

#define QUENTHAL_GL_FUNCTIONS(X)                                                                                       \
  X(PFNGLACTIVETEXTUREPROC, glActiveTexture) X(PFNGLATTACHSHADERPROC, glAttachShader)                                   \
  X(PFNGLBINDBUFFERPROC, glBindBuffer) X(PFNGLBINDFRAMEBUFFERPROC, glBindFramebuffer)                                   \
  X(PFNGLBINDRENDERBUFFERPROC, glBindRenderbuffer) X(PFNGLBINDTEXTUREPROC, glBindTexture)                               \
  X(PFNGLBINDVERTEXARRAYPROC, glBindVertexArray) X(PFNGLBLENDFUNCSEPARATEPROC, glBlendFuncSeparate)                     \
  X(PFNGLBLITFRAMEBUFFERPROC, glBlitFramebuffer) X(PFNGLBUFFERDATAPROC, glBufferData)                                   \
  X(PFNGLBUFFERSUBDATAPROC, glBufferSubData) X(PFNGLCLEARPROC, glClear) X(PFNGLCLEARCOLORPROC, glClearColor)            \
  X(PFNGLCOMPILESHADERPROC, glCompileShader) X(PFNGLCREATEPROGRAMPROC, glCreateProgram)                                 \
  X(PFNGLCREATESHADERPROC, glCreateShader) X(PFNGLDELETEBUFFERSPROC, glDeleteBuffers)                                   \
  X(PFNGLDELETEFRAMEBUFFERSPROC, glDeleteFramebuffers) X(PFNGLDELETEPROGRAMPROC, glDeleteProgram)                       \
  X(PFNGLDELETERENDERBUFFERSPROC, glDeleteRenderbuffers) X(PFNGLDELETESHADERPROC, glDeleteShader)                       \
  X(PFNGLDELETETEXTURESPROC, glDeleteTextures) X(PFNGLDELETEVERTEXARRAYSPROC, glDeleteVertexArrays)                     \
  X(PFNGLDISABLEPROC, glDisable) X(PFNGLDRAWARRAYSPROC, glDrawArrays) X(PFNGLDRAWELEMENTSPROC, glDrawElements)          \
  X(PFNGLENABLEPROC, glEnable) X(PFNGLENABLEVERTEXATTRIBARRAYPROC, glEnableVertexAttribArray)                           \
  X(PFNGLFINISHPROC, glFinish) X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, glFramebufferRenderbuffer)                           \
  X(PFNGLGENBUFFERSPROC, glGenBuffers) X(PFNGLGENFRAMEBUFFERSPROC, glGenFramebuffers)                                   \
  X(PFNGLGENRENDERBUFFERSPROC, glGenRenderbuffers) X(PFNGLGENTEXTURESPROC, glGenTextures)                               \
  X(PFNGLGENVERTEXARRAYSPROC, glGenVertexArrays) X(PFNGLGETACTIVEATTRIBPROC, glGetActiveAttrib)                         \
  X(PFNGLGETATTRIBLOCATIONPROC, glGetAttribLocation) X(PFNGLGETPROGRAMINFOLOGPROC, glGetProgramInfoLog)                 \
  X(PFNGLGETPROGRAMIVPROC, glGetProgramiv) X(PFNGLGETSHADERINFOLOGPROC, glGetShaderInfoLog)                             \
  X(PFNGLGETSHADERIVPROC, glGetShaderiv) X(PFNGLGETSTRINGPROC, glGetString)                                             \
  X(PFNGLGETINTEGERVPROC, glGetIntegerv) X(PFNGLGETSTRINGIPROC, glGetStringi)                                           \
  X(PFNGLGETUNIFORMLOCATIONPROC, glGetUniformLocation) X(PFNGLLINKPROGRAMPROC, glLinkProgram)                           \
  X(PFNGLPIXELSTOREIPROC, glPixelStorei) X(PFNGLREADPIXELSPROC, glReadPixels)                                           \
  X(PFNGLRENDERBUFFERSTORAGEPROC, glRenderbufferStorage) X(PFNGLSCISSORPROC, glScissor)                                 \
  X(PFNGLSHADERSOURCEPROC, glShaderSource) X(PFNGLTEXIMAGE2DPROC, glTexImage2D)                                         \
  X(PFNGLTEXPARAMETERIPROC, glTexParameteri) X(PFNGLTEXPARAMETERIVPROC, glTexParameteriv)                               \
  X(PFNGLTEXSUBIMAGE2DPROC, glTexSubImage2D) X(PFNGLUNIFORM1FPROC, glUniform1f) X(PFNGLUNIFORM1IPROC, glUniform1i)      \
  X(PFNGLUNIFORMMATRIX4FVPROC, glUniformMatrix4fv) X(PFNGLUSEPROGRAMPROC, glUseProgram)                                 \
  X(PFNGLVERTEXATTRIBPOINTERPROC, glVertexAttribPointer) X(PFNGLVIEWPORTPROC, glViewport)

#define QUENTHAL_GL_DECLARE(type, name) extern type name;
QUENTHAL_GL_FUNCTIONS(QUENTHAL_GL_DECLARE)
#undef QUENTHAL_GL_DECLARE

// Looks every function up with `lookup` (SDL_GL_GetProcAddress of a current
// context). False, with a log line naming the first missing one, when the
// driver lacks any; the pointers are then left null.
bool LoadGlFunctions(void* (*lookup)(const char* name));

}  // namespace Engine
