#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

varying vec2 v_texCoord;
varying vec4 v_color;
uniform sampler2D u_texture;

void main() {
    vec4 color = texture2D(u_texture, v_texCoord) * v_color;
    float luma = dot(color.rgb, vec3(0.299, 0.587, 0.114));
    // Colours are premultiplied, so white is the alpha. A little of it keeps the grey from looking dirty.
    gl_FragColor = vec4(vec3(mix(luma, color.a, 0.15)), color.a);
}
